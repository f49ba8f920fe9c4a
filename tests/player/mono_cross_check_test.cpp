// The player file against .NET's BinaryReader and BinaryWriter, run under Mono: a file the game
// writes is read and written again by them byte for byte, and a file they write reads here.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/common/culture.hpp"
#include "framework/common/game_data.hpp"
#include "player/piece.hpp"
#include "player/player_save_file.hpp"
#include "tests/player/player_fixture.hpp"
#include "tests/player/sample_save.hpp"

using namespace player_test;
namespace fs = std::filesystem;

namespace {

// Searches the PATH directories in order and returns the first entry that may be executed. An
// unset PATH, or no match, gives an empty string, which SetUp takes as "not installed"; empty PATH
// entries are skipped.
std::string onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  std::string dir;
  while (std::getline(dirs, dir, ':'))
    if (!dir.empty() && ::access((fs::path(dir) / program).c_str(), X_OK) == 0) return (fs::path(dir) / program).string();
  return "";
}

// Runs the command through the shell and returns what it printed. Only standard output is
// captured, which is why callers append 2>&1 to get error messages too. The status is the raw one
// from pclose: 0 means a normal exit with code 0, and -1 also stands for a pipe that could not be
// opened.
std::string run(const std::string& command, int* status) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) {
    *status = -1;
    return out;
  }
  // The output is read to its end before pclose, so the child can't stall on a full pipe while it
  // is being waited for.
  char buffer[512];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  *status = ::pclose(pipe);
  return out;
}

// Binary mode keeps the bytes unchanged. A file that can't be opened reads as an empty vector, so
// a missing result shows up as a failed comparison.
std::vector<uint8_t> readAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Compiles the C# checker anew for each test, into that test's own temporary directory, where the
// fixture's TearDown removes it.
class MonoCrossCheck : public PlayerTest {
 protected:
  void SetUp() override {
    // Must run first: it creates root_, where the checker is written, and loads the item table
    // that pieceIds walks.
    PlayerTest::SetUp();
    mono_ = onPath("mono");
    const std::string mcs = onPath("mcs");
    // The check is part of the suite: a machine without Mono fails it rather than skipping it.
    ASSERT_FALSE(mono_.empty() || mcs.empty()) << "mono and mcs are needed (Debian mono-runtime and mono-mcs, scripts/deps.sh)";
    exe_ = root_ / "check.exe";
    int status = 0;
    // SOURCE_ROOT has to be a string literal, as it is joined to the path by literal
    // concatenation.
    const std::string out =
        run(mcs + " -nologo -out:" + exe_.string() + " " + SOURCE_ROOT "/tests/player/mono/SaveFileCheck.cs 2>&1", &status);
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without a compiled
    // checker. The message carries the compiler's output.
    ASSERT_EQ(status, 0) << out;
  }

  // The data ids whose items carry wear, as the C# side is told them.
  static std::string pieceIds() {
    // Builds a comma-separated list without spaces, so that the shell passes it on as a single
    // argument.
    std::string list;
    for (auto& [id, rec] : vorn::Common::GameData::m_materialData)
      if (piece::isPieceRecord(*rec)) list += (list.empty() ? "" : ",") + std::to_string(id);
    return list;
  }

  // The arguments go to the shell unquoted and are split at spaces, so the paths in them must not
  // contain any.
  std::string check(const std::string& args, int* status) const { return run(mono_ + " " + exe_.string() + " " + args + " 2>&1", status); }

  std::string mono_;
  fs::path exe_;
};

TEST_F(MonoCrossCheck, DotNetReadsAndRewritesOurFileByteForByte) {
  // Three lengths of file: each pass keeps the blocks before the given number, down to none of
  // them at 0.
  for (int firstAbsent : {9, 4, 0}) {
    PlayerSaveFile file = withBlocksBefore(fullSample(), firstAbsent);
    file.saveTime = "12/18/2026 1:09:45 AM";
    const auto ours = bytesOf(file);
    const fs::path in = root_ / "ours.assets", out = root_ / "theirs.assets";
    // The temporary stream is closed at the end of this statement, so the file is complete on disk
    // before Mono opens it.
    std::ofstream(in, std::ios::binary).write(reinterpret_cast<const char*>(ours.data()), std::streamsize(ours.size()));
    int status = 0;
    const std::string said = check("roundtrip " + in.string() + " " + out.string() + " " + pieceIds(), &status);
    // Checked before the bytes are compared, so that a crash of the checker is reported with its
    // own message.
    ASSERT_EQ(status, 0) << said;
    EXPECT_EQ(readAll(out), ours) << "blocks before " << firstAbsent;
  }
}

TEST_F(MonoCrossCheck, WeReadAFileDotNetWrote) {
  const fs::path out = root_ / "made.assets";
  int status = 0;
  const std::string said = check("make " + out.string() + " " + pieceIds(), &status);
  ASSERT_EQ(status, 0) << said;
  std::string error;
  auto file = PlayerSaveFile::read(readAll(out), error);
  // Stops here on a failed read, since the lines below dereference the file.
  ASSERT_TRUE(file.has_value()) << error;
  EXPECT_EQ(file->saveTime, "12/18/2026 1:09:45 PM");
  ASSERT_TRUE(file->progress.has_value());
  const auto& g = *file->progress;
  EXPECT_EQ(g.surviverDay, 3);
  EXPECT_EQ(g.m_curHp, 250);
  EXPECT_EQ(g.m_gold, 77);
  EXPECT_EQ(g.WorkBenchLevel, (std::vector<int32_t>{0, 1, 0, 0}));
  EXPECT_EQ(g.m_curUsedBulletNum, (std::vector<int32_t>{12, 0, 0}));
  EXPECT_EQ(g.m_curActivedNormalTaskIdx, (std::vector<int32_t>{7}));
  ASSERT_EQ(g.m_curActiveTaskFinishDic.size(), 1u);
  EXPECT_EQ(g.m_curActiveTaskFinishDic[0].m_curCount, (std::vector<int>{1}));
  ASSERT_EQ(g.m_allMaterials.size(), 2u);
  // A knife carries wear, so its attributes must be there; the stones below have none and read as
  // nullopt.
  EXPECT_EQ(g.m_allMaterials[1], (SavedItem{1, kKnife, 1, ItemAttr{50, true}}));
  EXPECT_EQ(g.m_maxIdx, 3);
  EXPECT_EQ(g.m_normalGoods, (std::vector<SavedItem>{{2, kStone, 5, std::nullopt}}));
  ASSERT_EQ(g.m_curUnlockMap.size(), 3u);
  // The text is 151 characters but 157 bytes of UTF-8. That tests two things: the length prefix
  // counts bytes, and above 127 it takes two bytes (157 is written as 0x9D 0x01).
  EXPECT_EQ(g.m_curUnlockMap[2], "Prefabs/map/Ünïcode地图" + std::string(130, 'x'));
  EXPECT_EQ(g.AllTime, 100000);
  EXPECT_EQ(file->m_teammates, (std::vector<std::string>{"Prefabs/teammates/Ann"}));
  EXPECT_EQ(file->sharing, (PlayerSaveFile::Sharing{true, true}));
  // The second value does not fit into 32 bits, so it would come out wrong if read as anything
  // narrower than 64.
  EXPECT_EQ(file->fatigue, (PlayerSaveFile::Fatigue{false, 123456789012LL}));
  EXPECT_EQ(file->production->m_foodId_zaotai, 52);
  EXPECT_EQ(file->watch, (PlayerSaveFile::Watch{2, "1/5/2026 12:00:00 AM"}));
  EXPECT_EQ(file->m_lastSleepNum, 4);
  EXPECT_EQ(file->m_isNewPlayer, false);
  EXPECT_EQ(file->m_taskGoods, (std::vector<SavedItem>{{4, kKey, 1, std::nullopt}}));
  // Nothing may be left over; leftover bytes would mean that the two sides disagree about where
  // the file ends.
  EXPECT_EQ(file->trailing, "");
}

TEST_F(MonoCrossCheck, DatesAreWrittenAsDotNetWritesThem) {
  int status = 0;
  std::stringstream theirs(check("dates", &status));
  ASSERT_EQ(status, 0) << theirs.str();
  using vorn::Common::culture::DateTime;
  // These must stay in the order in which the C# side prints its dates, as the lines are matched
  // by position alone. Midnight and noon are included because both are hour 12 on a 12-hour clock.
  const DateTime dates[] = {{1, 1, 1}, {2026, 12, 18, 1, 9, 45}, {2024, 3, 7, 21, 5, 33}, {2000, 1, 1}, {2026, 12, 18, 12, 0, 0},
                            {9999, 12, 31, 23, 59, 59}};
  for (const DateTime& d : dates) {
    // Declared anew for each date, so if the checker prints too few lines, the comparison sees an
    // empty string and not the previous date.
    std::string line;
    std::getline(theirs, line);
    EXPECT_EQ(vorn::Common::culture::formatGeneralDate(d), line);
    EXPECT_EQ(vorn::Common::culture::parseGeneralDate(line), d) << line;
  }
}

}  // namespace
