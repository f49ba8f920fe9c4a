/*
 * Builds the sample record that the save tests share and turns records into bytes. bytesOf goes
 * through the real BinaryFileWriter and a temporary file, so tests see what the game would write.
 * withBlocksBefore shortens a record from the end, which keeps the remaining blocks a valid
 * prefix. The sample's ids refer to one another, and tests depend on the exact numbers.
 */
#include "tests/player/sample_save.hpp"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "framework/services/binary_file_writer.hpp"
#include "tests/player/player_fixture.hpp"

namespace player_test {

PlayerSaveFile fullSample() {
  PlayerSaveFile f;
  f.saveTime = "12/18/2026 1:09:45 AM";
  PlayerSaveFile::Progress g;
  g.surviverDay = 12;
  g.m_Hp = 320;
  g.m_power = 210;
  g.m_curHp = 157;
  g.m_curPower = -3;
  g.m_Goodreputation = 40;
  g.m_Badreputation = 7;
  g.m_gameTime = 99;
  g.m_gold = 1234;
  g.ShopIndex = 0x2A;
  g.WorkBenchLevel = {1, 0, 2, 4};
  // Weapon and equipment slots hold instance ids from m_allMaterials: 5 is the knife, 6 the bow, 7
  // the cap, 8 the cloth, and -1 an empty slot. The bullet slots hold a data id instead.
  g.m_curUsedWp = {5, -1, 6};
  g.m_curUsedBullet = {-1, kArrow, -1};
  g.m_curUsedBulletNum = {0, 12, 0};
  g.m_curUsedEquip = {7, -1, 8, -1, -1};
  g.curActivedMainTaskIdx = 20;
  g.m_curActivedNormalTaskIdx = {7, 21, 7};
  g.m_curFocusNormalTaskIdx = 21;
  g.m_curCompleteTask = {1, 2, 3};
  CountTypeTask kill;
  kill.m_taskIdx = 21;
  kill.m_curCount = {1};
  CountTypeTask empty;
  // This task is not among the active ones and has no counts, so an empty inner list is covered as
  // well.
  empty.m_taskIdx = 30;
  g.m_curActiveTaskFinishDic = {kill, empty};
  g.m_allMaterials = {
      {0, kWood, 45, std::nullopt},          {5, kKnife, 1, ItemAttr{63, true}}, {6, kBow, 1, ItemAttr{-4, true}},
      {7, kCap, 1, ItemAttr{80, true}},      {8, kCloth, 1, ItemAttr{0, true}},  {2, kMeat, 3, std::nullopt},
      {3, kBandage, 0, std::nullopt},        {4, kArrow, 30, std::nullopt},      {9, kBlueprint, 1, std::nullopt},
      {10, kKey, 1, std::nullopt},
  };
  // One above the highest id in use, the pass with 13 in m_taskGoods.
  g.m_maxIdx = 14;
  g.m_capacity = 12;
  g.m_normalGoods = {{11, kStone, 60, std::nullopt}, {12, kKnife, 1, ItemAttr{17, false}}};
  g.m_curUnlockMap = {"Prefabs/map/Seaside_01", "Prefabs/map/Tutorial", "Prefabs/map/CaveOutSide", "Prefabs/map/CaveOut"};
  g.AllTime = 12 * 86400 + 3600 * 7 + 60 * 15;
  g.m_teachedValue = 0x7FFF;
  f.progress = g;
  // The second name is 18 + 150 = 168 characters long, so its length prefix takes two bytes, A8
  // 01.
  f.m_teammates = std::vector<std::string>{"Prefabs/teammates/Ann", "Prefabs/teammates/" + std::string(150, 'B')};
  f.sharing = PlayerSaveFile::Sharing{true, false};
  // Five billion is more than 32 bits can hold, so a narrowed sleep time would show.
  f.fatigue = PlayerSaveFile::Fatigue{true, 5'000'000'000LL};
  f.m_isHealth = true;
  f.production = SavedProductionOrders{120, kMeat, 1, 4, 9000, 300, kArrow, 0, 2, -1};
  f.watch = PlayerSaveFile::Watch{3, "12/5/2026 9:05:33 PM"};
  f.m_lastSleepNum = 6;
  f.m_isNewPlayer = false;
  f.m_taskGoods = std::vector<SavedItem>{{13, kPass, 1, std::nullopt}};
  return f;
}

std::vector<uint8_t> bytesOf(const PlayerSaveFile& file) {
  // The process id keeps test programs that run side by side from sharing the file.
  const auto path = std::filesystem::temp_directory_path() / ("sample_save_" + std::to_string(::getpid()) + ".bin");
  BinaryFileWriter writer(path);
  file.write(writer);
  // Closed before reading, so that everything written is in the file.
  writer.close();
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(path);
  return bytes;
}

PlayerSaveFile withBlocksBefore(PlayerSaveFile f, int firstAbsent) {
  if (firstAbsent <= 8) f.m_taskGoods.reset();
  if (firstAbsent <= 7) f.m_isNewPlayer.reset();
  if (firstAbsent <= 6) f.m_lastSleepNum.reset();
  if (firstAbsent <= 5) f.watch.reset();
  if (firstAbsent <= 4) f.production.reset();
  if (firstAbsent <= 3) f.m_isHealth.reset();
  if (firstAbsent <= 2) f.fatigue.reset();
  if (firstAbsent <= 1) f.sharing.reset();
  if (firstAbsent <= 0) f.m_teammates.reset();
  return f;
}

}  // namespace player_test
