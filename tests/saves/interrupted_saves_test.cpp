// Every kind of save, cut short at every write and at a sample of byte offsets (a failing
// writer, a full disk, a failed flush or rename, a crash before or while writing aside, a crash
// between writing aside and renaming): afterwards each file of the slot loads as the save before
// or the save being made, never a mix, so nothing the player owned is lost; see interruption.hpp.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "combat/teammates/teammate_file.hpp"
#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/preferences.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene.hpp"
#include "framework/core/global.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "player/player_save_file.hpp"
#include "player/save_view.hpp"
#include "tests/player/player_fixture.hpp"
#include "tests/saves/interruption.hpp"
#include "world/maps/map_script.hpp"
#include "world/maps/map_state_file.hpp"

using namespace player_test;
using saves_test::Interruption;
using saves_test::SaveKind;
namespace fs = std::filesystem;
using vorn::Global;

namespace {

std::string contents(const fs::path& file) {
  auto text = engine::resources::readFile(file);
  return text ? *text : std::string();
}

// The slot as a program started now would find it: every leftover of a cut save included.
void wipe(const fs::path& dir) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) fs::remove_all(entry.path(), ec);
}

// The sign-in state the preferences hold, as the next start-up reads it.
std::string signInPreferences() {
  engine::preferences::reload();
  namespace p = engine::preferences;
  return "round " + std::to_string(p::getInt("dailySignRound", -1)) + ", day " + std::to_string(p::getInt("dailySignNum", -1)) +
         ", reward " + std::to_string(p::getInt("getDailyReward", -1)) + ", ids " + p::getString("dailyRewardIds", "-") +
         ", last " + p::getString("lastGetDailySignTime", "-");
}

class InterruptedSaves : public PlayerTest {
 protected:
  void TearDown() override {
    engine::files::setWriteFaultsForTests({});
    MapScript::clearCachedMapData();
    PlayerTest::TearDown();
  }

  void expectEveryCutSafe(const SaveKind& kind) {
    Interruption interruption;
    std::string why;
    ASSERT_TRUE(interruption.learn(kind, why)) << why;
    const auto cuts = saves_test::cutsOf(interruption.writeSizes());
    ASSERT_GE(cuts.size(), 10u);
    for (const saves_test::Cut& cut : cuts) EXPECT_EQ(interruption.replay(kind, cut), "") << cut.describe();
  }

  // A player past the prologue with a storehouse; `later` is the same player after a few more
  // days: more gold, wood turned into a knife, a stack of stone, the next sign-in reward taken.
  static void player(bool later) {
    // Made in memory only: a new player's own first save would already touch the slot.
    PlayerData::resetRecord();
    PlayerData::m_curUnlockMap = {PlayerData::kFirstMap, PlayerData::kPrologueEndMap};
    PlayerData::m_bagData.Slots(10);
    PlayerData::Gold(later ? 260 : 120);
    playerMaterialManager::AddMaterial(kWood, later ? 12 : 40);
    playerMaterialManager::AddMaterial(kCap, 1);
    if (later) {
      playerMaterialManager::AddMaterial(kKnife, 1);
      playerMaterialManager::AddMaterial(kStone, 30);
    }
    Global::dailySignNum = later ? 3 : 2;
    Global::getDailyReward = !later;
    Global::dailyRewardIds = later ? "0,1,2" : "0,1";
    Global::needSaveDailySign = true;
  }

  // The player file and the preferences its save writes with it: a record on disk that says
  // the sign-in reward is taken while the player file lacks it would lose the reward.
  SaveKind playerFile() {
    return SaveKind{
        .writeOld =
            [this] {
              wipe(slot(0));
              std::filesystem::remove(root_ / "prefs.json");
              engine::preferences::reload();
              player(false);
              ASSERT_TRUE(PlayerData::saveToFile());
            },
        .makeNew = [] { player(true); },
        .save = [] { return PlayerData::saveToFile(); },
        .load =
            [] {
              const std::string bytes = contents(PlayerData::savePath());
              std::string error;
              auto file = PlayerSaveFile::read(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), error);
              const std::string player = bytes.empty() ? "" : file && file->loadError().empty() ? bytes : "damaged";
              return std::vector<std::string>{player, signInPreferences()};
            },
        .chained = true,
    };
  }

  static MapData mapState(int uuid, bool later) {
    MapData data;
    auto wolf = std::make_shared<MonsterData>();
    wolf->m_uuid = uuid;
    wolf->m_flushDelta = 300;
    wolf->m_isDie = later;
    wolf->m_dieTime = later ? 1'800'000'000.0 : 0;
    data.m_monsterData.push_back(wolf);
    auto bush = std::make_shared<CollectData>();
    bush->m_uuid = uuid + 1;
    bush->m_isCollected = later;
    bush->m_leftMaterialIdx = later ? std::vector<int>{kWood} : std::vector<int>{};
    bush->m_leftMaterialNum = later ? std::vector<int>{2} : std::vector<int>{};
    data.m_CollectData.push_back(bush);
    if (later) data.setCinemaTriggerUnavaiable(uuid + 2);
    return data;
  }

  static constexpr std::array<const char*, 3> kMaps{"Seaside_01", "Jungle_03", "Boat"};

  static void cacheMaps(bool later) {
    MapScript::clearCachedMapData();
    int uuid = 10;
    for (const char* map : kMaps) MapScript::addMapData(map, std::make_shared<MapData>(mapState(uuid += 10, later)));
  }

  // Every visited map's state, written when the player reaches home. The maps do not depend
  // on each other: one that cannot be written leaves the others to be saved.
  SaveKind mapStates() {
    return SaveKind{
        .writeOld =
            [this] {
              wipe(slot(0));
              cacheMaps(false);
              ASSERT_TRUE(MapScript::saveMapData());
            },
        .makeNew = [] { cacheMaps(true); },
        .save = [] { return MapScript::saveMapData(); },
        .load =
            [this] {
              std::vector<std::string> states;
              for (const char* map : kMaps) {
                const MapStateFile::Loaded loaded = MapStateFile::load(slot(0) / map);
                std::string error;
                const auto bytes = loaded.data ? MapStateFile::encode(*loaded.data, error) : std::nullopt;
                states.push_back(bytes ? std::string(bytes->begin(), bytes->end())
                                       : loaded.status == MapStateFile::Loaded::Status::Missing ? "" : "damaged");
              }
              return states;
            },
    };
  }

  // What a program started now finds in the slot: its player file and the states of its maps,
  // or nothing at all when the slot holds no player file (the slot screen shows it empty).
  std::vector<std::string> slotGame(int i) const {
    const std::string bytes = contents(slot(i) / PlayerData::kSaveFileName);
    if (bytes.empty()) return std::vector<std::string>(1 + kMaps.size());
    std::string error;
    auto file = PlayerSaveFile::read(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), error);
    std::vector<std::string> game{file && file->loadError().empty() ? bytes : "damaged"};
    for (const char* map : kMaps) {
      const MapStateFile::Loaded loaded = MapStateFile::load(slot(i) / map);
      const auto state = loaded.data ? MapStateFile::encode(*loaded.data, error) : std::nullopt;
      game.push_back(state ? std::string(state->begin(), state->end()) : loaded.data ? "damaged" : "");
    }
    return game;
  }

  // The game in progress saved into another slot, over the game that slot held: the slot in use
  // is copied there, then the player saved there. Cut short, the other slot holds the game in
  // progress whole or no game, and the slot in use still holds the game in progress.
  SaveKind aSaveIntoAnotherSlot() {
    return SaveKind{
        .writeOld =
            [this] {
              wipe(slot(0));
              wipe(slot(1));
              useSlot(1);
              player(false);
              cacheMaps(false);
              ASSERT_TRUE(PlayerData::saveToFile());
              ASSERT_TRUE(MapScript::saveMapData());
              useSlot(0);
              player(true);
              cacheMaps(true);
              ASSERT_TRUE(PlayerData::saveToFile());
              ASSERT_TRUE(MapScript::saveMapData());
              inProgress_ = slotGame(0);
            },
        .makeNew =
            [this] {
              useSlot(0);
              player(true);
            },
        .save =
            [this] {
              // The dialog tells a failure with a toast; the failure is logged as an error.
              bool failed = false;
              const int sink = engine::log::addSink([&](engine::LogLevel level, std::string_view) {
                failed = failed || level == engine::LogLevel::Error;
              });
              saveView().saveTofile(1);
              engine::log::removeSink(sink);
              EXPECT_EQ(slotGame(0), inProgress_) << "the slot in use lost its game";
              return !failed && vorn::Global::mCurSavePath == slot(1).string();
            },
        .load = [this] { return slotGame(1); },
        .replacesSlot = true,
    };
  }

  SaveView& saveView() {
    if (!saveView_) saveView_ = engine::createGameObject("save view")->addComponent<SaveView>();
    return *saveView_;
  }

  std::vector<std::string> inProgress_;
  SaveView* saveView_ = nullptr;

  // The companion files of a slot, each written by its companion as the player file is saved.
  // They do not depend on each other: one that cannot be written leaves the others to be saved.
  static constexpr std::array<const char*, 2> kCompanions{"Brawler.dat", "Hunter.dat"};

  static TeammateSerizlizaData companion(int hp, bool later) {
    TeammateSerizlizaData r;
    r.m_curHp = later ? hp / 2 : hp;
    r.m_curPower = later ? 20 : 60;
    r.m_curUsedWeaponIdx = later ? 1003 : -1;
    r.m_curUsedEquip = {-1, later ? 2001 : -1, -1, -1, -1};
    r.m_lastRewardDay = later ? 9 : 3;
    return r;
  }

  SaveKind companionFiles() {
    auto saveAll = [this](bool later) {
      bool saved = true;
      int hp = 80;
      for (const char* file : kCompanions) saved = TeammateFile::save(slot(0) / file, companion(hp += 20, later)) && saved;
      return saved;
    };
    return SaveKind{
        .writeOld =
            [this, saveAll] {
              wipe(slot(0));
              ASSERT_TRUE(saveAll(false));
            },
        .makeNew = [] {},
        .save = [saveAll] { return saveAll(true); },
        .load =
            [this] {
              std::vector<std::string> records;
              for (const char* file : kCompanions) {
                const TeammateFile::Loaded loaded = TeammateFile::load(slot(0) / file);
                std::string error;
                const auto bytes = loaded.status == TeammateFile::Loaded::Status::Read ? TeammateFile::encode(loaded.record, error)
                                                                                       : std::nullopt;
                records.push_back(bytes ? std::string(bytes->begin(), bytes->end())
                                        : loaded.status == TeammateFile::Loaded::Status::Missing ? "" : "damaged");
              }
              return records;
            },
    };
  }

  // The preferences on their own, as the advert counts save them.
  SaveKind preferences() {
    return SaveKind{
        .writeOld =
            [this] {
              std::filesystem::remove(root_ / "prefs.json");
              engine::preferences::reload();
              engine::preferences::setString("adsLimit", "unity:1:0|");
              engine::preferences::setInt("dailySignNum", 1);
              ASSERT_TRUE(engine::preferences::save());
            },
        .makeNew =
            [] {
              engine::preferences::reload();
              engine::preferences::setString("adsLimit", "unity:2:1|admob:1:0");
              engine::preferences::setInt("dailySignNum", 2);
            },
        .save = [] { return engine::preferences::save(); },
        .load =
            [] {
              engine::preferences::reload();
              return std::vector<std::string>{engine::preferences::getString("adsLimit", "-") + " " +
                                              std::to_string(engine::preferences::getInt("dailySignNum", -1))};
            },
    };
  }
};

TEST_F(InterruptedSaves, ThePlayerFileAndThePreferencesWrittenWithIt) { expectEveryCutSafe(playerFile()); }

TEST_F(InterruptedSaves, TheMapStatesOfASlot) { expectEveryCutSafe(mapStates()); }

TEST_F(InterruptedSaves, ThePreferences) { expectEveryCutSafe(preferences()); }

TEST_F(InterruptedSaves, TheCompanionFilesOfASlot) { expectEveryCutSafe(companionFiles()); }

TEST_F(InterruptedSaves, AGameSavedIntoAnotherSlot) { expectEveryCutSafe(aSaveIntoAnotherSlot()); }

// What a crash leaves behind (a temporary file beside the save) is neither loaded nor in the
// way: the slot still reads as the old save, and the next save replaces it.
TEST_F(InterruptedSaves, ACrashLeavesTheOldFileAndATemporaryBeside) {
  const SaveKind kind = playerFile();
  kind.writeOld();
  const std::string before = contents(PlayerData::savePath());
  kind.makeNew();
  engine::files::setWriteFaultsForTests([](const fs::path&, std::size_t size) {
    return engine::files::WriteFault{engine::files::WriteFault::Kind::Crash, size};
  });
  EXPECT_FALSE(PlayerData::saveToFile());
  engine::files::setWriteFaultsForTests({});
  EXPECT_EQ(contents(PlayerData::savePath()), before);
  int leftovers = 0;
  for (const auto& entry : fs::directory_iterator(slot(0)))
    leftovers += entry.path().filename().string().starts_with("gamedata.assets.tmp-");
  EXPECT_EQ(leftovers, 1);
  PlayerData::resetRecord();
  EXPECT_TRUE(PlayerData::loadFromFile());
  EXPECT_EQ(PlayerData::Gold(), 120);
}

}  // namespace
