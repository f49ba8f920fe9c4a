/*
 * Turns happenings in the game into named analytics events. start opens the service and then sets
 * the device id as the account; the event methods build a name or a parameter key from their
 * arguments and pass it to send, many of them through sendCount. onEvent instead parses its
 * parameters from text. onDestroy ends the service.
 */
#include "framework/services/talking_data_sdk.hpp"

#include <set>

#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"

namespace {

using engine::host::analytics;
using engine::host::AnalyticsParams;

// The three boss calls share this event name; the parameter key tells start, leaving and death
// apart and carries the boss's name.
constexpr const char* kBossEvent = "BOSS相关：";

void send(const std::string& name, const AnalyticsParams& params) { analytics().event(name, params); }

}  // namespace

// The latest component to wake takes over `instance`, which is why onDestroy clears it only when
// it still points to itself.
void talkingDataSdk::awake() { instance = this; }

void talkingDataSdk::start() {
  analytics().start(kAppId, kChannel);
  account = analytics().deviceId();
  analytics().setAccount(account, kAppVersion);
}

void talkingDataSdk::onDestroy() {
  analytics().end();
  engine::log::info("onDestroy");
  // A destroyed wrapper must not be reached through `instance` afterwards.
  if (instance == this) instance = nullptr;
}

// Each call stands for one occurrence, hence the fixed value 1.
void talkingDataSdk::sendCount(const std::string& eventName) { send(eventName, {{"IntValue", int64_t(1)}}); }

void talkingDataSdk::teachData(const std::string& str) { sendCount("new_guid_" + str); }

// The task is part of the event name, so each one is counted apart: "A" and 3 give an event ending
// in "A_3".
void talkingDataSdk::taskMainReceive(const std::string& mainName, int taskInt) {
  sendCount("接受主线任务：" + mainName + "_" + std::to_string(taskInt));
}

void talkingDataSdk::taskMainEnd(const std::string& mainOrTask, int taskInt) {
  sendCount("完成主线任务：" + mainOrTask + "_" + std::to_string(taskInt));
}

void talkingDataSdk::taskNormalReceive(const std::string& mainName, int taskInt) {
  sendCount("接受日常任务：" + mainName + "_" + std::to_string(taskInt));
}

void talkingDataSdk::taskNormalEnd(const std::string& mainOrTask, int taskInt) {
  sendCount("完成日常任务：" + mainOrTask + "_" + std::to_string(taskInt));
}

void talkingDataSdk::newGameClick() { sendCount("newGame点击次数"); }
void talkingDataSdk::bigmapClick() { sendCount("大地图点击次数"); }
void talkingDataSdk::smallmapClick() { sendCount("小地图点击次数"); }
void talkingDataSdk::shopClick() { sendCount("商店点击次数"); }

// Any other id sends nothing.
void talkingDataSdk::deadNum(int id) {
  if (id == 0) sendCount("被怪物打死");
  if (id == 1) sendCount("体力不足死亡");
}

void talkingDataSdk::aliveClick(int dayCount) { send("存活天数", {{"IntValue", int64_t(dayCount)}}); }

void talkingDataSdk::mapUnlock(const std::string& mapName) { send("地图解锁", {{mapName, int64_t(1)}}); }

// All pairs are gathered before anything is sent, so one bad pair drops the whole event. "a,1;b,2"
// gives a=1 and b=2; an empty text, a trailing ";" or "a,1,2" is refused.
void talkingDataSdk::onEvent(const std::string& key, const std::string& param) {
  AnalyticsParams params;
  std::set<std::string> keys;
  size_t begin = 0;
  while (true) {
    size_t end = param.find(';', begin);
    std::string pair = param.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    size_t comma = pair.find(',');
    // Exactly one comma is asked for, but either side may be empty: "a," passes with an empty
    // value.
    bool twoParts = comma != std::string::npos && pair.find(',', comma + 1) == std::string::npos;
    // Keys must be distinct as well: one key given twice is as malformed as a lone word.
    if (!twoParts || !keys.insert(pair.substr(0, comma)).second) {
      engine::log::error("onEvent failed of param formt wrong!");
      return;
    }
    params.emplace_back(pair.substr(0, comma), pair.substr(comma + 1));
    if (end == std::string::npos) break;
    begin = end + 1;
  }
  send(key, params);
}

void talkingDataSdk::startBossBattle(const std::string& bossName) {
  send(kBossEvent, {{"Boss开始战斗:" + bossName, int64_t(1)}});
}

void talkingDataSdk::endBossBattle(const std::string& bossName) { send(kBossEvent, {{"boss脱战:" + bossName, int64_t(1)}}); }

void talkingDataSdk::bossDied(const std::string& bossName) { send(kBossEvent, {{"boss死亡:" + bossName, int64_t(1)}}); }

ENGINE_COMPONENT(talkingDataSdk)
