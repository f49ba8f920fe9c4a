#pragma once
// A small world for the player tests: a handful of items and tasks, fresh save slots in a
// temporary directory, the game clock, a game controller with a HUD and a player character
// (stand-ins), and a recorder of every broadcast the record sends.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.hpp"
#include "tests/player/world_fakes.hpp"
#include "framework/clock/time_unit.hpp"

class GameControl;

class GameView;
class MapScript;
class PlayerLogic;

namespace player_test {

// Item ids of the test table.
enum Item : int {
  kWood = 1,        // stack of 20
  kStone = 2,       // stack of 50
  kIron = 3,        // stack of 5
  kSteel = 24,      // recipe: 3 wood and the blueprint, bench 0 level 0, makes 2
  kThread = 29,     // recipe: 1 iron, bench 1 level 2
  kKnife = 33,      // weapon, durability 100, attack 12-20
  kBow = 34,        // weapon, arrows
  kAxe = 42,        // weapon; recipe: the blueprint and 2 wood, bench 0 level 1
  kCap = 48,        // armour slot 0: defences 5,0,2 and resistances 10%,0,0
  kCloth = 38,      // armour slot 1: defences 3,1,0
  kBerries = 8,     // food: 10 power
  kMeat = 52,       // food: 30 power
  kBread = 55,      // food: 20 power
  kBandage = 60,    // medicine: 40 HP
  kPaste = 61,      // medicine: 10 HP
  kArrow = 9,       // arrows
  kBullet = 40,     // bullets
  kBlueprint = 151,
  kKey = 71,        // special goods
  kPass = 241,      // special goods
};

// Loads the test item and task tables into GameData.
void loadTables();

class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The "type" of every "PlayerDataChanged" and the "cmptidx" of every "TaskChanged" so far.
  std::vector<int> dataChanges() const { return dataChanges_; }
  std::vector<int> taskChanges() const { return taskChanges_; }
  std::vector<bool> foodFlags() const { return foodFlags_; }
  std::vector<int> benches() const { return benches_; }
  void clearBroadcasts();
  // Seconds of frame time, one frame a second.
  void seconds(int n);
  void atHome(bool home) { world_fakes::calls().inHome = home; }
  // The slot in use; the slot directories live in a fresh temporary directory.
  std::filesystem::path slot(int i) const;
  void useSlot(int i);
  // Puts a template file for the resource path into the test's content pack.
  void shipTemplate(const std::string& resourcePath);

  engine::Application app{engine::AppConfig{.maxDeltaTime = 10}};
  std::filesystem::path root_;
  std::filesystem::path shippedAssets_;
  TimeUnit* clock = nullptr;
  // What the record reaches through world_links: the HUD, the player character and the map.
  struct World {
    GameView* m_gameView = nullptr;
    PlayerLogic* m_playerControl = nullptr;
    MapScript* m_mapScript = nullptr;
  };
  World world;

 private:
  std::vector<int> dataChanges_, taskChanges_, benches_;
  std::vector<bool> foodFlags_;
};

}  // namespace player_test
