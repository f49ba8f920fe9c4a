#pragma once
// A small field for the combat tests: the shipped player character and monsters on an open
// walkable square with the game's own controller, HUD and map root, a test item table with an
// elemental knife and a triple bow, and a recorder of the broadcasts a fight sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

class GameControl;
class MapScript;
class Monster;
class PlayerLogic;

namespace combat_test {

enum Item : int {
  kKnife = 900,   // cutting, 10-30, charge 1.2 s, fire 6 and electric 4, knock-back 0.5 / 0.4 s
  kBow = 901,     // arrows, 8-12, three shots between 10 and 30 degrees, wears by 1 a shot
  kRusty = 902,   // cutting, 4-8, a record without a charge time
  kArrow = 9,     // the shipped arrow template "Prefabs/arrow/player_arrow_9"
};

class CombatTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Frames of 1/60 s for the given seconds.
  void run(float seconds);
  void frames(int n);
  PlayerLogic* spawnPlayer(engine::Vec2 at);
  Monster* spawnMonster(const std::string& prefab, engine::Vec2 at);
  // Puts a weapon of the test table in slot 0 and takes it up; the instance id.
  int equip(int item, int arrows = 0);
  void movePlayer(engine::Vec2 to);
  // Texts of the damage numbers on the field, oldest first.
  std::vector<std::string> numbers(const std::string& prefab);
  // Broadcast payloads by name: the "type" values of "PlayerDataChanged", the "content" of
  // "BROADCAST_UIMessage", the count of "BROADCAST_AttackEvent", and the camera shakes.
  std::vector<int> dataTypes;
  std::vector<std::string> uiMessages;
  int attackEvents = 0;
  std::vector<float> shakes;  // the "type" strengths of "BROADCAST_CameraShake", read as floats

  engine::Application app;
  GameControl* control = nullptr;
  MapScript* map = nullptr;
  PlayerLogic* player = nullptr;
};

}  // namespace combat_test
