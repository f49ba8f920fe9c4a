// The companion file: its name from the template path, what counts as damaged, and the same
// record as .NET's BinaryFormatter under Debian's Mono sees it, both ways (the NRBF tests' C#
// program, whose "teammate" case is the class the game writes). A machine without Mono fails.
#include <gtest/gtest.h>

#include <string>

#include "combat/teammates/teammate_file.hpp"
#include "engine/nrbf/serialize.hpp"
#include "tests/engine/nrbf/support/game_records.hpp"
#include "tests/engine/nrbf/support/mono.hpp"

namespace {

TeammateSerizlizaData sample() {
  // The Mono cases have a record type of their own, so the fields are copied across. The aggregate
  // is filled by position: the order here must follow the members of TeammateSerizlizaData.
  const nrbf_test::TeammateSerizlizaData c = nrbf_test::teammateCase();
  return {c.m_curHp, c.m_curPower, c.m_curUsedWeaponIdx, c.m_curUsedEquip, c.m_lastRewardDay};
}

TEST(TeammateFileName, IsTheLastPartOfTheTemplatePathUnlessThatNamesNoFileOfItsOwn) {
  // The name is whatever follows the last slash, plus ".dat"; an empty result means the companion
  // has no file. A trailing slash leaves nothing to name, and dots alone, a backslash, a colon or
  // a tab in the last part are refused.
  const std::pair<const char*, const char*> cases[] = {
      {"Prefabs/teammates/Brawler", "Brawler.dat"},
      {"Brawler", "Brawler.dat"},
      {"Prefabs/other/Brawler", "Brawler.dat"},  // the same file: the roster rejects the second
      {"", ""},
      {"Prefabs/teammates/", ""},
      {"Prefabs/.", ""},
      {"Prefabs/..", ""},
      {"Prefabs/a\\b", ""},
      {"Prefabs/C:x", ""},
      {"Prefabs/tab\tname", ""},
  };
  for (const auto& [path, name] : cases) EXPECT_EQ(TeammateFile::fileName(path), name) << path;
}

TEST(TeammateFile, DamagedFilesAreToldApartFromMissingOnesAndNeverHalfRead) {
  const std::string dir = nrbf_test::scratchDir("teammate-file");
  ASSERT_TRUE(TeammateFile::save(dir + "/good.dat", sample()));
  const std::vector<std::uint8_t> good = nrbf_test::readFile(dir + "/good.dat");
  auto loaded = TeammateFile::load(dir + "/good.dat");
  ASSERT_EQ(loaded.status, TeammateFile::Loaded::Status::Read) << loaded.error;
  EXPECT_EQ(loaded.record, sample());
  EXPECT_EQ(TeammateFile::load(dir + "/none.dat").status, TeammateFile::Loaded::Status::Missing);

  auto negative = sample();
  negative.m_curHp = -4;
  std::string error;
  EXPECT_FALSE(TeammateFile::encode(negative, error));
  // Serialized directly, without TeammateFile::encode, so the stream itself is well formed and
  // only the number of armour slots is wrong.
  const std::vector<std::uint8_t> shortSlots = [] {
    auto r = sample();
    r.m_curUsedEquip = {1, 2};
    return *engine::nrbf::serialize(r);
  }();
  // Half a good file, a good file with one extra byte and a sound record of another class must
  // fail just as noise does. Loading therefore has to check the class and the end of the data, not
  // only that decoding begins well.
  const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> damaged = {
      {"empty", {}},
      {"cut short", {good.begin(), good.begin() + static_cast<long>(good.size() / 2)}},
      {"noise", std::vector<std::uint8_t>(64, 0x5a)},
      {"two armour slots", shortSlots},
      {"trailing bytes", [&] { auto b = good; b.push_back(0); return b; }()},
      {"another class", *engine::nrbf::serialize(nrbf_test::mapDataCase())},
  };
  for (const auto& [name, bytes] : damaged) {
    nrbf_test::writeFile(dir + "/bad.dat", bytes);
    const auto bad = TeammateFile::load(dir + "/bad.dat");
    EXPECT_EQ(bad.status, TeammateFile::Loaded::Status::Damaged) << name;
    EXPECT_FALSE(bad.error.empty()) << name;
  }
}

TEST(TeammateFileMono, MonoAndWeReadEachOthersFilesAsTheSameRecord) {
  const std::string dir = nrbf_test::scratchDir("teammate-mono");
  // Mono writes its own copy of the case that sample() mirrors, so equality below shows that our
  // reader gets each field right.
  const nrbf_test::RunResult wrote = nrbf_test::runMono({"write", "teammate", dir + "/theirs.dat"});
  ASSERT_EQ(wrote.status, 0) << wrote.output;
  const auto theirs = TeammateFile::load(dir + "/theirs.dat");
  ASSERT_EQ(theirs.status, TeammateFile::Loaded::Status::Read) << theirs.error;
  EXPECT_EQ(theirs.record, sample());

  ASSERT_TRUE(TeammateFile::save(dir + "/ours.dat", sample()));
  // The other direction compares text, Mono's dump of our file against its printout of the same
  // case, so the two writers need not produce identical bytes.
  const nrbf_test::RunResult dumped = nrbf_test::runMono({"dump", dir + "/ours.dat"});
  const nrbf_test::RunResult shown = nrbf_test::runMono({"show", "teammate"});
  ASSERT_EQ(dumped.status, 0) << dumped.output;
  EXPECT_EQ(dumped.output, shown.output);
}

}  // namespace
