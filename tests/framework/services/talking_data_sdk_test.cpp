/*
 * Drives the analytics component through its start, its operations and its destruction, and judges
 * it by the log it leaves. The fixture creates the component and runs one frame so that it has
 * started; the helpers then parse the log file back, one JSON object per line. The tests therefore
 * compare what was written, not what was passed in, and count lines around a call to show that it
 * sent nothing.
 */
#include "framework/services/talking_data_sdk.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/application.hpp"
#include "tests/framework/services/test_support.hpp"

namespace {

using Json = nlohmann::json;

class TalkingDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sdk = engine::createGameObject("talkingData")->addComponent<talkingDataSdk>();
    app.step(0.02f);  // start
  }
  // Reads the whole log again on each call, so a result is a snapshot; a file that cannot be
  // opened gives an empty list.
  std::vector<Json> lines() {
    std::vector<Json> out;
    std::ifstream in(engine::host::Analytics::logFile());
    for (std::string line; std::getline(in, line);) out.push_back(Json::parse(line));
    return out;
  }
  // Gives null when the log is empty or its last line is no event, so the caller's comparison
  // fails instead of passing on something else.
  Json lastEvent() {
    auto all = lines();
    return all.empty() || all.back()["call"] != "event" ? Json() : all.back();
  }

  // Declared before the application because members are destroyed in reverse order: the directory
  // is set first and removed last.
  services_test::FreshDataDir dir;
  engine::Application app;
  talkingDataSdk* sdk = nullptr;
};

TEST_F(TalkingDataTest, StartsTheServiceWithAnAccountAndEndsItWhenDestroyed) {
  EXPECT_EQ(talkingDataSdk::instance, sdk);
  auto start = lines();
  ASSERT_EQ(start.size(), 2u);
  EXPECT_EQ(start[0]["call"], "start");
  EXPECT_EQ(start[0]["appId"], talkingDataSdk::kAppId);
  EXPECT_EQ(start[0]["channel"], "your_channel_id");
  EXPECT_EQ(start[1]["account"], sdk->account);
  EXPECT_EQ(start[1]["gameServer"], talkingDataSdk::kAppVersion);
  EXPECT_EQ(sdk->account.size(), 32u);

  services_test::LogCapture log;
  engine::destroy(sdk->gameObject());
  // Destruction takes effect within a frame, so the end line and the cleared instance can be
  // checked only after this step.
  app.step(0.02f);
  EXPECT_EQ(lines().back()["call"], "end");
  EXPECT_EQ(log.lines.back(), "onDestroy");
  EXPECT_EQ(talkingDataSdk::instance, nullptr);
}

TEST_F(TalkingDataTest, EachOperationSendsItsNamedEvent) {
  struct Case {
    std::function<void()> send;
    std::string name;
    Json params;
  };
  // In onEvent's text ';' parts the pairs and ',' the key from its value: "a,1;b,x" becomes a="1"
  // and b="x", as strings, while the fixed operations send numbers.
  const Case cases[] = {
      {[&] { sdk->teachData("4_chumen"); }, "new_guid_4_chumen", {{"IntValue", 1}}},
      {[&] { sdk->taskMainReceive("Rescue", 1); }, "接受主线任务：Rescue_1", {{"IntValue", 1}}},
      {[&] { sdk->taskMainEnd("Rescue", 1); }, "完成主线任务：Rescue_1", {{"IntValue", 1}}},
      {[&] { sdk->taskNormalReceive("Wood", 1); }, "接受日常任务：Wood_1", {{"IntValue", 1}}},
      {[&] { sdk->taskNormalEnd("Wood", 1); }, "完成日常任务：Wood_1", {{"IntValue", 1}}},
      {[&] { sdk->newGameClick(); }, "newGame点击次数", {{"IntValue", 1}}},
      {[&] { sdk->bigmapClick(); }, "大地图点击次数", {{"IntValue", 1}}},
      {[&] { sdk->smallmapClick(); }, "小地图点击次数", {{"IntValue", 1}}},
      {[&] { sdk->shopClick(); }, "商店点击次数", {{"IntValue", 1}}},
      {[&] { sdk->deadNum(0); }, "被怪物打死", {{"IntValue", 1}}},
      {[&] { sdk->deadNum(1); }, "体力不足死亡", {{"IntValue", 1}}},
      {[&] { sdk->aliveClick(12); }, "存活天数", {{"IntValue", 12}}},
      {[&] { sdk->mapUnlock("Prefabs/map/Jungle_01"); }, "地图解锁", {{"Prefabs/map/Jungle_01", 1}}},
      {[&] { sdk->onEvent("wake_beach", "param,1"); }, "wake_beach", {{"param", "1"}}},
      {[&] { sdk->onEvent("two", "a,1;b,x"); }, "two", {{"a", "1"}, {"b", "x"}}},
      {[&] { sdk->startBossBattle("Casius_boss"); }, "BOSS相关：", {{"Boss开始战斗:Casius_boss", 1}}},
      {[&] { sdk->endBossBattle("Casius_boss"); }, "BOSS相关：", {{"boss脱战:Casius_boss", 1}}},
      {[&] { sdk->bossDied("Casius_boss"); }, "BOSS相关：", {{"boss死亡:Casius_boss", 1}}},
  };
  for (const auto& c : cases) {
    c.send();
    Json event = lastEvent();
    EXPECT_EQ(event["name"], c.name);
    EXPECT_EQ(event["params"], c.params) << c.name;
  }
}

TEST_F(TalkingDataTest, AMalformedParameterTextSendsNothingAndSaysSo) {
  // Too many parts, nothing at all, a key without a value, an empty pair after the last ';', and a
  // key given twice.
  for (const char* param : {"a,b,c", "", "param", "a,1;", "a,1;a,2"}) {
    // A new capture for each text, so an error said for an earlier one cannot satisfy this check.
    services_test::LogCapture log;
    size_t before = lines().size();
    sdk->onEvent("wake_beach", param);
    EXPECT_EQ(lines().size(), before) << param;
    EXPECT_TRUE(log.saidError("onEvent failed of param formt wrong!")) << param;
  }
  size_t before = lines().size();
  sdk->deadNum(7);  // no such cause
  EXPECT_EQ(lines().size(), before);
}

}  // namespace
