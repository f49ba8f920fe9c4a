/*
 * Runs PlayerData's saveToFile and loadFromFile against real files in a save slot. A typical test
 * fills the game state with playASession or writes sample bytes straight to the slot, clears the
 * state with resetRecord, loads, and then looks at the state, the log and the disk. PlayerData,
 * the storehouse, the game clock and the Global settings are all static, so whatever a test leaves
 * there can reach its next step. Because of that, the reset between saving and loading is what
 * shows that a value came from the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.hpp"
#include "engine/core/preferences.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/global.hpp"
#include "player/local_clock.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "player/player_save_file.hpp"
#include "tests/player/player_fixture.hpp"
#include "tests/player/sample_save.hpp"

using namespace player_test;
using Store = playerMaterialManager;
using vorn::Common::culture::DateTime;

namespace {

// Collects every log line above or below Info level in logged_, so tests can check what a load or
// save reported.
class PlayerSaveLoad : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // The sink captures this, so TearDown has to remove it before the fixture object goes away.
    logSink_ = engine::log::addSink([this](engine::LogLevel level, std::string_view line) {
      if (level != engine::LogLevel::Info) logged_ += std::string(line) + "\n";
    });
  }
  void TearDown() override {
    engine::log::removeSink(logSink_);
    PlayerTest::TearDown();
  }

  // A player well past the prologue, with something in every field.
  static void playASession() {
    PlayerData::init();
    PlayerData::m_curUnlockMap.push_back("Prefabs/map/Tutorial");
    // Without this map the game counts as still in the prologue, and a save would hold only the
    // header.
    PlayerData::m_curUnlockMap.push_back(PlayerData::kPrologueEndMap);
    PlayerData::m_Hp = 320;
    PlayerData::m_curHp = 157.9f;  // saved whole, truncated
    // Truncation goes toward zero, so this comes back as -3 and not -4.
    PlayerData::m_curPower = -3.5f;
    PlayerData::setReputation(40);
    PlayerData::setBadReputation(7);
    PlayerData::setGameTime(99);
    PlayerData::Gold(1234);
    PlayerData::ShopIndex = 0x2A;
    PlayerData::WorkBenchLevel = {1, 0, 2, 4};
    PlayerData::m_teachedValue = 0x7FFF;
    PlayerData::m_teammates = {"Prefabs/teammates/Ann"};
    PlayerData::isShared = true;
    PlayerData::m_isPiLao = true;
    PlayerData::m_lastSleepTime = 5'000'000'000LL;
    PlayerData::m_lastSleepNum = 6;
    PlayerData::m_isHealth = true;
    PlayerData::m_foodId_zaotai = kMeat;
    PlayerData::m_mainFoodNum_zaotai = 4;
    PlayerData::m_lastFinTime_gongzuo = 9000;
    PlayerData::m_watchNum = 3;
    PlayerData::m_lastWatchTime = DateTime{2026, 12, 18, 8, 0, 0};
    PlayerData::m_isNewPlayer = false;
    PlayerData::setTask(true, 20);
    PlayerData::setTask(false, 7);
    PlayerData::m_curFocusNormalTaskIdx = 7;
    PlayerData::setCompleteTask(9);
    PlayerData::addKillNum("Wolf", 1);
    Store::AddMaterial(kWood, 45);
    Store::AddMaterial(kKnife, 1);
    Store::AddMaterial(kCap, 1);
    // The storehouse keeps its entries in the order they were added: wood at 0, the knife at 1,
    // the cap at 2. The key of an entry is its instance id, which is what the weapon and equipment
    // slots refer to.
    const int knife = Store::AllMaterals().begin()[1].first;
    const int cap = Store::AllMaterals().begin()[2].first;
    PlayerData::setUsedWeapon(0, knife, false);
    PlayerData::setCurUsedWeaponPosIdx(0);
    PlayerData::m_curUsedBullet[2] = kArrow;
    PlayerData::setCurUsedBulletNum(2, 12);
    PlayerData::setUsedEquip(0, cap);
    PlayerData::m_bagData.Slots(12);
    // The storehouse already has a wood stack, which these five join on loading. The bow becomes
    // the second of the bag's normal goods, and the test that loads everything back looks it up at
    // that position.
    PlayerData::m_bagData.addMaterial(kWood, 5, nullptr);
    PlayerData::m_bagData.addMaterial(kBow, 1, nullptr);
    PlayerData::m_bagData.addMaterial(kKey, 1, nullptr);  // special goods, away from home
    // Twelve full days and seven hours, 1,062,000 seconds.
    TimeUnit::GameTime.AllTime = 12 * 86400 + 7 * 3600;
  }

  // The record as the file would hold it now, for comparing two records field by field.
  static PlayerSaveFile recordNow() { return PlayerData::buildSaveFile(); }

  static void writeRaw(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and a
    // load right after it sees every byte.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }

  std::string logged_;
  int logSink_ = 0;
};

TEST_F(PlayerSaveLoad, ASavedGameLoadsBackWithEveryField) {
  playASession();
  ASSERT_TRUE(PlayerData::saveToFile());
  // Taken while the bag is still full. The expected result below is this record with the changes
  // made by loading applied by hand.
  const PlayerSaveFile saved = recordNow();
  const auto bagPieceId = PlayerData::m_bagData.m_normalGoods.begin()[1].first;

  PlayerData::resetRecord();
  // The time is zeroed separately, so the AllTime compared below can only have come from the file.
  TimeUnit::GameTime.AllTime = 0;
  ASSERT_TRUE(PlayerData::loadFromFile());
  PlayerSaveFile loaded = recordNow();

  // What changes on the way: the bag's contents (special goods included) are now in the
  // storehouse, where the bag's piece keeps its id and the key starts a new stack; both use an
  // instance id. The weapon in hand is put away.
  PlayerSaveFile expected = saved;
  auto& g = *expected.progress;
  // The wood stack goes from 45 to 50 and no new entry appears for it.
  g.m_allMaterials[0].m_num += 5;  // the bag's wood joined the stack
  g.m_allMaterials.push_back(g.m_normalGoods[1]);
  SavedItem key = (*expected.m_taskGoods)[0];
  // If the saved counter is n, storing the bow uses up n although the bow keeps its own id. The
  // key then gets n + 1, and the counter ends at n + 2.
  key.m_idx = g.m_maxIdx + 1;
  g.m_allMaterials.push_back(key);
  g.m_normalGoods.clear();
  expected.m_taskGoods->clear();
  g.m_maxIdx += 2;
  // Progress is compared as a whole and the optional blocks one by one, so a failure names the
  // block that differs. The save time is not compared.
  EXPECT_EQ(loaded.progress, expected.progress);
  EXPECT_EQ(loaded.m_teammates, expected.m_teammates);
  EXPECT_EQ(loaded.sharing, expected.sharing);
  EXPECT_EQ(loaded.fatigue, expected.fatigue);
  EXPECT_EQ(loaded.m_isHealth, expected.m_isHealth);
  EXPECT_EQ(loaded.production, expected.production);
  EXPECT_EQ(loaded.watch, expected.watch);
  EXPECT_EQ(loaded.m_lastSleepNum, expected.m_lastSleepNum);
  EXPECT_EQ(loaded.m_isNewPlayer, expected.m_isNewPlayer);
  EXPECT_EQ(loaded.m_taskGoods, expected.m_taskGoods);

  // The session had the weapon in position 0 in hand. The slot itself is still filled after
  // loading, as the progress comparison shows; only the choice of hand is dropped.
  EXPECT_EQ(PlayerData::getCurUsedWeaponPosIdx(), -1);
  EXPECT_TRUE(PlayerData::m_killEnemyNum.empty());
  EXPECT_EQ(PlayerData::m_bagData.usedSlots(), 0);
  EXPECT_EQ(PlayerData::getCurHp(), 157);
  EXPECT_EQ(PlayerData::getCurPower(), -3);
  EXPECT_NE(Store::getMaterialById(bagPieceId), nullptr);
  EXPECT_EQ(Store::getMaterialByMatrId(kKey), 1);
  EXPECT_TRUE(clock->hasTimeCount(PlayerData::m_powerCostTimeCounter));
  // The single companion save comes from saveToFile; loading adds none.
  EXPECT_EQ(world_fakes::calls().teammateSaves, 1);
}

TEST_F(PlayerSaveLoad, TheSameGameSavedTwiceGivesTheSameFile) {
  playASession();
  // Loading moves the bag's goods into the storehouse, so with a full bag the second file would
  // differ from the first.
  PlayerData::m_bagData.clear();
  ASSERT_TRUE(PlayerData::saveToFile());
  std::ifstream first(PlayerData::savePath(), std::ios::binary);
  // Read out completely before the second save replaces the file at the same path.
  const std::string a((std::istreambuf_iterator<char>(first)), std::istreambuf_iterator<char>());
  PlayerData::resetRecord();
  ASSERT_TRUE(PlayerData::loadFromFile());
  ASSERT_TRUE(PlayerData::saveToFile());
  std::ifstream second(PlayerData::savePath(), std::ios::binary);
  const std::string b((std::istreambuf_iterator<char>(second)), std::istreambuf_iterator<char>());
  // The comparison covers the save time as well, so both saves have to carry the same one.
  EXPECT_EQ(a, b);
}

TEST_F(PlayerSaveLoad, WithoutAFileANewPlayerStarts) {
  TimeUnit::GameTime.AllTime = 0;
  ASSERT_TRUE(PlayerData::loadFromFile());
  // A new game starts at 21,000 seconds, which is 05:50 on the first day.
  EXPECT_EQ(TimeUnit::GameTime.AllTime, 21000);
  EXPECT_EQ(PlayerData::m_curUnlockMap, (std::vector<std::string>{PlayerData::kFirstMap}));
  // Loading from an empty slot also writes a file at once, so the slot is no longer empty
  // afterwards.
  EXPECT_TRUE(std::filesystem::exists(PlayerData::savePath()));
}

TEST_F(PlayerSaveLoad, APrologueSaveStartsThePrologueAgainInAClearedSlot) {
  // init alone does not unlock the map that ends the prologue, so the save below writes the header
  // only. It skips the companions and leaves the sign-in state waiting, with its flag still set
  // and no preferences file written.
  PlayerData::init();
  PlayerData::m_teammates = {"Prefabs/teammates/Ann"};
  vorn::Global::needSaveDailySign = true;
  ASSERT_TRUE(PlayerData::saveToFile());
  EXPECT_EQ(world_fakes::calls().teammateSaves, 0);  // nothing but the header before the prologue ends
  EXPECT_TRUE(vorn::Global::needSaveDailySign);
  EXPECT_FALSE(std::filesystem::exists(root_ / "prefs.json"));
  std::ofstream(slot(0) / "Seaside_01") << "map state";
  std::ofstream(slot(0) / "Ann.dat") << "companion";
  // Starting the prologue again deletes the plain files in the slot, but a directory there stays.
  std::filesystem::create_directories(slot(0) / "keep");

  PlayerData::resetRecord();
  ASSERT_TRUE(PlayerData::loadFromFile());
  EXPECT_FALSE(std::filesystem::exists(slot(0) / "Seaside_01"));
  EXPECT_FALSE(std::filesystem::exists(slot(0) / "Ann.dat"));
  EXPECT_TRUE(std::filesystem::exists(slot(0) / "keep"));
  EXPECT_TRUE(PlayerData::m_teammates.empty());
  EXPECT_EQ(TimeUnit::GameTime.AllTime, 21000);
  // The flag is static and this test never reaches a save that would clear it, so it is put back
  // by hand for the tests that follow.
  vorn::Global::needSaveDailySign = false;
}

TEST_F(PlayerSaveLoad, TheSignInStateGoesOutWithTheSave) {
  playASession();
  vorn::Global::needSaveDailySign = true;
  vorn::Global::dailySignNum = 4;
  ASSERT_TRUE(PlayerData::saveToFile());
  EXPECT_FALSE(vorn::Global::needSaveDailySign);
  // Reloading first makes the check below ask for the stored value and not for one still held in
  // memory.
  engine::preferences::reload();
  EXPECT_EQ(engine::preferences::getInt("dailySignNum"), 4);
}

TEST_F(PlayerSaveLoad, ACompanionFileThatCannotBeWrittenFailsTheSaveButKeepsTheRest) {
  playASession();
  vorn::Global::needSaveDailySign = true;
  vorn::Global::dailySignNum = 5;
  world_fakes::calls().teammatesSaved = false;
  EXPECT_FALSE(PlayerData::saveToFile());  // never "Progress saved!" over a lost companion
  EXPECT_EQ(world_fakes::calls().teammateSaves, 1);
  engine::preferences::reload();
  EXPECT_EQ(engine::preferences::getInt("dailySignNum"), 5);
  std::error_code ec;
  EXPECT_TRUE(std::filesystem::exists(PlayerData::savePath(), ec));
}

TEST_F(PlayerSaveLoad, ADamagedFileChangesNothingAndStaysOnDisk) {
  playASession();
  ASSERT_TRUE(PlayerData::saveToFile());
  std::ifstream in(PlayerData::savePath(), std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The cases below write to this same path, so the reader is closed first.
  in.close();
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<uint8_t> noise(bytes.size());
  // A fixed pattern gives the same noise on every run: 7, 138, 13 and so on. As 131 is odd, any
  // 256 bytes in a row hold each value once. The first byte passes for a valid length prefix, so
  // the damage has to be noticed further in.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>(i * 131 + 7);
  const Case cases[] = {
      {"cut inside the storehouse", std::vector<uint8_t>(bytes.begin(), bytes.begin() + 200)},
      {"noise", noise},
      {"empty", {}},
  };
  for (const Case& c : cases) {
    // Starting each case from a cleared record lets the emptiness checks below show that the
    // failed load left nothing behind, not even a running power timer.
    PlayerData::resetRecord();
    writeRaw(PlayerData::savePath(), c.bytes);
    logged_.clear();
    EXPECT_FALSE(PlayerData::loadFromFile()) << c.what;
    EXPECT_NE(logged_.find("is damaged"), std::string::npos) << c.what;
    EXPECT_TRUE(PlayerData::m_curUnlockMap.empty()) << c.what;
    EXPECT_TRUE(Store::AllMaterals().empty()) << c.what;
    EXPECT_EQ(PlayerData::m_powerCostTimeCounter, nullptr) << c.what;
    // The bad file is neither deleted nor replaced by a fresh one. An empty file is damage too,
    // unlike a missing file, which starts a new player.
    EXPECT_EQ(std::filesystem::file_size(PlayerData::savePath()), c.bytes.size()) << c.what;
  }
}

TEST_F(PlayerSaveLoad, IdsUsedTwiceAreDamageAndATakenNextIdIsMovedOn) {
  PlayerSaveFile twice = fullSample();
  // The bag and the storehouse share one range of instance ids, because loading merges the bag
  // into the storehouse.
  twice.progress->m_normalGoods[1].m_idx = 5;  // the bag's knife claims the storehouse knife's id
  writeRaw(PlayerData::savePath(), bytesOf(twice));
  EXPECT_FALSE(PlayerData::loadFromFile());
  EXPECT_NE(logged_.find("instance id 5 is used twice"), std::string::npos) << logged_;

  PlayerData::resetRecord();
  PlayerSaveFile low = fullSample();
  // The sample uses ids up to 13, so a counter of 3 would hand out ids that are already taken.
  // Unlike a repeated id this does not fail the load; the counter is raised past the highest id in
  // use.
  low.progress->m_maxIdx = 3;
  writeRaw(PlayerData::savePath(), bytesOf(low));
  ASSERT_TRUE(PlayerData::loadFromFile());
  EXPECT_GT(Store::Intance().m_maxIdx, 13);
  const int next = Store::Intance().m_maxIdx;
  Store::AddMaterial(kKnife, 1);
  EXPECT_NE(Store::getMaterialById(next), nullptr);
  // The sample's ten storehouse entries, plus the bag's stone, knife and pass, plus the new knife
  // make 14. None of the bag's goods joins an existing entry, since the storehouse holds no stone
  // or pass and knives stay separate.
  EXPECT_EQ(Store::AllMaterals().size(), low.progress->m_allMaterials.size() + 3 + 1);  // the bag's three, the new knife
}

TEST_F(PlayerSaveLoad, NamesThatWouldBecomePathsMustBeKnown) {
  // A described map counts before its layout ships; the description's own name does not.
  vorn::Common::MapDes described;
  // The suffix is dropped when the description is matched, so Jungle_03 is accepted while the name
  // with the suffix and the shorter Jungle are not.
  described.name = "Jungle_03(Clone)";
  vorn::Common::GameData::m_mapDesData.set(7, described);
  PlayerSaveFile f = fullSample();
  f.progress->m_curUnlockMap = {"Prefabs/map/CaveOutSide", "Prefabs/map/../../secret", "/etc/passwd", "Prefabs\\map\\Boat",
                                "Prefabs/map/Nowhere",     "Prefabs/map/",             "Prefabs/map/Boat/..", "Prefabs/map/Boat",
                                "Prefabs/map/Jungle_03",   "Prefabs/map/Jungle_03(Clone)", "Prefabs/map/Jungle"};
  // The doubled slash would lead to the same file on disk, but a name has to match in its exact
  // spelling.
  f.m_teammates = std::vector<std::string>{"Prefabs/teammates/Ann", "../Ann", "Prefabs/teammates/Bob", "Prefabs//teammates/Ann"};
  writeRaw(PlayerData::savePath(), bytesOf(f));
  ASSERT_TRUE(PlayerData::loadFromFile());
  // The descriptions are static, so the added one is removed before other tests can see it.
  vorn::Common::GameData::m_mapDesData.clear();
  // An unknown name is dropped with a log line and the load goes on; the names that remain keep
  // their order from the file.
  EXPECT_EQ(PlayerData::m_curUnlockMap,
            (std::vector<std::string>{"Prefabs/map/CaveOutSide", "Prefabs/map/Boat", "Prefabs/map/Jungle_03"}));
  EXPECT_EQ(PlayerData::m_teammates, (std::vector<std::string>{"Prefabs/teammates/Ann"}));
  EXPECT_NE(logged_.find("unknown map \"Prefabs/map/../../secret\""), std::string::npos) << logged_;
}

TEST_F(PlayerSaveLoad, OlderFilesLoadWithTheDefaultsOfTheMissingBlocks) {
  // Index 0 leaves out all nine blocks, so the file ends with the progress fields.
  writeRaw(PlayerData::savePath(), bytesOf(withBlocksBefore(fullSample(), 0)));
  PlayerData::m_isNewPlayer = true;
  ASSERT_TRUE(PlayerData::loadFromFile());
  EXPECT_EQ(PlayerData::m_foodId_zaotai, -1);
  EXPECT_EQ(PlayerData::m_curMakeFoodTime_zaotai, -1);
  EXPECT_EQ(PlayerData::m_lastFinTime_gongzuo, -1);
  EXPECT_EQ(PlayerData::m_lastSleepNum, -10);
  EXPECT_EQ(PlayerData::m_watchNum, 0);
  // With no watch block in the file, the date falls back to the current time.
  EXPECT_EQ(PlayerData::m_lastWatchTime, local_clock::now());
  EXPECT_FALSE(PlayerData::m_isPiLao);
  EXPECT_FALSE(PlayerData::m_isHealth);
  EXPECT_TRUE(PlayerData::m_isNewPlayer);  // left as it was
  EXPECT_TRUE(PlayerData::m_teammates.empty());
}

TEST_F(PlayerSaveLoad, TheVideoCountBelongsToOneCalendarDay) {
  struct Case {
    DateTime today;
    int count;
  };
  // Three videos watched on 5 December 2026 (the sample's watch date).
  const Case cases[] = {
      {{2026, 12, 5, 23, 0, 0}, 3},
      {{2026, 12, 6, 0, 0, 1}, 0},
      {{2027, 1, 5, 10, 0, 0}, 0},  // the same day of another month is another day
      {{2027, 12, 5, 10, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    PlayerData::resetRecord();
    // The date is set before loading because the load is what compares it with the watch date.
    local_clock::fix(c.today);
    writeRaw(PlayerData::savePath(), bytesOf(fullSample()));
    ASSERT_TRUE(PlayerData::loadFromFile());
    EXPECT_EQ(PlayerData::m_watchNum, c.count) << c.today.year << "-" << c.today.month << "-" << c.today.day;
    // Only the count is dropped; the stored date stays as the file had it, even on another day.
    EXPECT_EQ(PlayerData::m_lastWatchTime, (DateTime{2026, 12, 5, 21, 5, 33}));
  }
}

TEST_F(PlayerSaveLoad, AFailedSaveIsReportedAndKeepsTheOldFile) {
  playASession();
  ASSERT_TRUE(PlayerData::saveToFile());
  const auto before = std::filesystem::file_size(PlayerData::savePath());
  // The slot directory is gone from under the game.
  vorn::Global::mCurSavePath = (root_ / "missing" / "deeper/").string();
  logged_.clear();
  EXPECT_FALSE(PlayerData::saveToFile());
  EXPECT_NE(logged_.find("could not be saved"), std::string::npos) << logged_;
  useSlot(0);
  // Only the size is compared, as a sign that the failed save did not touch the file in the real
  // slot.
  EXPECT_EQ(std::filesystem::file_size(PlayerData::savePath()), before);
  // An empty path means that no slot is chosen, and saving has to fail then too.
  vorn::Global::mCurSavePath.clear();
  EXPECT_FALSE(PlayerData::saveToFile());
}

}  // namespace
