#pragma once
// The game's analytics: starts the analytics service when its scene object starts, tells it of
// the end when destroyed, and sends the game's named events (tutorial steps, tasks, clicks,
// deaths, map unlocks, boss fights). One is placed in the scene; reach it through `instance`,
// which reads null once it is gone.
#include <string>

#include "engine/core/component.hpp"
#include "engine/host/analytics.hpp"

class talkingDataSdk : public engine::Component {
 public:
  // The analytics application id and this build's version text, as the service knows them.
  static constexpr const char* kAppId = "7C1E5A93D04B4F6AA2E8B3579C0D1F46";
  static constexpr const char* kChannel = "your_channel_id";
  static constexpr const char* kAppVersion = "1.0";

  static inline talkingDataSdk* instance = nullptr;
  static talkingDataSdk* _instance() { return instance; }
  // This device's account with the service.
  std::string account;

  void teachData(const std::string& str);
  void taskMainReceive(const std::string& mainName, int taskInt);
  void taskMainEnd(const std::string& mainOrTask, int taskInt);
  void taskNormalReceive(const std::string& mainName, int taskInt);
  void taskNormalEnd(const std::string& mainOrTask, int taskInt);
  void newGameClick();
  void bigmapClick();
  void smallmapClick();
  void shopClick();
  // 0: killed by a monster; 1: died of exhausted power.
  void deadNum(int id);
  // Sends the survived day count; the caller reads it from the game clock.
  void aliveClick(int dayCount);
  void mapUnlock(const std::string& mapName);
  // param: "key,value" pairs joined by ";", sent as text parameters.
  void onEvent(const std::string& key, const std::string& param);
  void startBossBattle(const std::string& bossName);
  void endBossBattle(const std::string& bossName);
  void bossDied(const std::string& bossName);

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  void sendCount(const std::string& eventName);
};
