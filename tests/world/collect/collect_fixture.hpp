#pragma once
// A small world for the collecting, fishing, rules and shop tests: the shipped item and shop
// tables, the game clock, a view stack, a game controller with a HUD, a player character and a
// map root, and the dispatch of the collect kinds of "DistanceEvent" to the controller (the
// controller's own listener belongs to the control code). The player character records what it
// was asked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/math.hpp"
#include "framework/clock/time_unit.hpp"

class CollectArea;
class GameControl;
class MapScript;

namespace collect_test {

void setHome(bool home);
bool home();

// Item ids of the shipped table.
enum Item : int {
  kWood = 1,
  kStone = 2,
  kBerries = 8,
  kArrow = 9,
  kBait = 10,
  kRawFish = 17,
  kKnife = 33,
  kBow = 34,
  kRod = 35,
  kAxe = 42,
};

class CollectTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A point at pos with its visible child "render"; not started until the next frame.
  CollectArea* makePoint(const std::string& name, engine::Vec2 pos, std::vector<int> ids, std::vector<int> nums);
  // Puts a weapon in slot 0 and selects it; returns its instance.
  int equip(int weaponId, int durability = -1);
  void frames(int n, float dt = 1.0f / 60);
  void seconds(float s);
  // The broadcast a point sends, as the controller's listener receives it.
  void enter(CollectArea* point);
  void leave(CollectArea* point);

  engine::Application app{engine::AppConfig{.maxDeltaTime = 10}};
  TimeUnit* clock = nullptr;
  GameControl* control = nullptr;
  MapScript* map = nullptr;
};

}  // namespace collect_test
