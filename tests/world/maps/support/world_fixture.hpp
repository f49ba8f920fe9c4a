#pragma once
// A small world for the map and trigger tests: a fresh save slot in a temporary directory, the
// game's broadcasts, the game clock, a game controller (in the running state unless a test says
// otherwise, its dispatch not listening), a player object, a pinned Unix clock, and a recorder of every "DistanceEvent".
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"

class GameControl;
class MapScript;
class TimeUnit;

namespace world_test {

// One "DistanceEvent" as the dispatcher would see it: every key with its value.
struct Delivery {
  std::map<std::string, std::any> values;
  bool has(const std::string& key) const { return values.count(key) != 0; }
  template <class T>
  T get(const std::string& key) const {
    return std::any_cast<T>(values.at(key));
  }
};

class WorldTest : public ::testing::Test {
 protected:
  static constexpr double kNow = 1'800'000'000;  // the Unix time the tests start at, pinned
  void SetUp() override;
  void TearDown() override;

  // A map root named name (state file name + ".dat") at the origin, awake.
  MapScript* makeMap(const std::string& name = "Field");
  // Frames of dt seconds.
  void frames(int n, float dt = 1.0f / 60);
  void movePlayer(engine::Vec2 to) { player->transform().setPosition(to); }
  std::filesystem::path slotFile(const std::string& name) const { return slot_ / name; }

  engine::Application app{engine::AppConfig{.maxDeltaTime = 10}};
  GameControl* control = nullptr;
  TimeUnit* clock = nullptr;
  engine::GameObject* player = nullptr;
  std::vector<Delivery> deliveries;
  std::vector<std::string> errors;  // error lines logged during the test

 private:
  std::filesystem::path root_, slot_;
  int sink_ = 0;
};

}  // namespace world_test
