// The map state file against .NET's own BinaryFormatter under Debian's Mono, with the same class
// shapes: we read what it writes (the older form with two lists included), and it reads what we
// write as the same state. A machine without Mono fails these tests.
#include <gtest/gtest.h>

#include "tests/engine/nrbf/support/mono.hpp"
#include "tests/world/maps/map_data_samples.hpp"
#include "world/maps/map_state_file.hpp"

namespace {

const nrbf_test::MonoProgram kCheck{MAP_STATE_MONO, MAP_STATE_MONO_CACHE, {"MapRecords.cs"}, {"MapStateCheck.cs"}, "map_state_check.exe"};

std::string monoOk(const std::vector<std::string>& args) {
  const nrbf_test::RunResult run = nrbf_test::runMono(kCheck, args);
  EXPECT_EQ(run.status, 0) << run.output;
  return run.output;
}

std::shared_ptr<MapData> readMonos(const std::string& form) {
  const std::string file = nrbf_test::scratchDir("map-state-" + form) + "/theirs.dat";
  monoOk({"write", form, file});
  auto loaded = MapStateFile::load(file);
  EXPECT_EQ(loaded.status, MapStateFile::Loaded::Status::Read) << loaded.error;
  return loaded.data;
}

TEST(MapStateMono, WeReadTheStateMonoWrote) {
  auto theirs = readMonos("full");
  ASSERT_TRUE(theirs);
  EXPECT_TRUE(map_samples::same(*theirs, map_samples::fullMap()));
}

TEST(MapStateMono, WeReadTheOlderFormMonoWrote) {
  auto theirs = readMonos("old");
  ASSERT_TRUE(theirs);
  ASSERT_EQ(theirs->m_monsterData.size(), 1u);
  EXPECT_EQ(*theirs->m_monsterData[0], (MonsterData{3, 60, true, 1'700'000'000}));
  ASSERT_EQ(theirs->m_CollectData.size(), 1u);
  EXPECT_EQ(*theirs->m_CollectData[0], (CollectData{1'700'000'100, 1e9f, 3, true, -1, -1, 9}));
  EXPECT_TRUE(theirs->isEnableCinemaTrigger(9) && theirs->isSaveMapTriggerEnable(9));
}

TEST(MapStateMono, MonoReadsOurStateAsTheSameState) {
  const std::string file = nrbf_test::scratchDir("map-state-ours") + "/ours.dat";
  ASSERT_TRUE(MapStateFile::save(file, map_samples::fullMap()));
  EXPECT_EQ(monoOk({"dump", file}), monoOk({"show", "full"}));
}

}  // namespace
