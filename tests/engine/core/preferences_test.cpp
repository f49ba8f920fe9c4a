/*
 * Exercises the preferences store together with its file, prefs.json. The store is process-wide
 * state behind free functions, so the fixture points it at an empty directory of its own and
 * reloads before each test; otherwise values would carry over. Setters change the values in
 * memory, save() writes them out and reload() replaces them with what the file holds, so a test of
 * the file needs that order. Getters fall back to the given default when a key is absent or its
 * value does not fit the kind asked for.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <unistd.h>

#include "engine/core/paths.hpp"
#include "engine/core/preferences.hpp"

using namespace engine;

namespace {

class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("prefs-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    paths::setDataDir(dir);
    // Has to follow setDataDir: with no file in the new directory, reloading empties the store.
    preferences::reload();
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

}  // namespace

TEST_F(PreferencesTest, ValuesSurviveSaveAndReloadWithTheirKinds) {
  preferences::setInt("dailySignNum", 3);
  preferences::setFloat("volume", 0.5f);
  preferences::setString("dailyRewardIds", "1,2,3");
  // This test makes no directory itself, unlike those that plant a file, so saving has to work
  // without that help.
  ASSERT_TRUE(preferences::save());
  preferences::reload();
  EXPECT_EQ(preferences::getInt("dailySignNum"), 3);
  EXPECT_FLOAT_EQ(preferences::getFloat("volume"), 0.5f);
  EXPECT_EQ(preferences::getString("dailyRewardIds"), "1,2,3");
  EXPECT_EQ(preferences::getInt("dailyRewardIds", -1), -1);  // a string read as an int
  EXPECT_EQ(preferences::getInt("absent", 9), 9);
  preferences::deleteKey("dailySignNum");
  EXPECT_FALSE(preferences::hasKey("dailySignNum"));
}

TEST_F(PreferencesTest, ADamagedFileGivesDefaultsAndIsReplacedOnSave) {
  std::filesystem::create_directories(dir);
  // The string is never closed, so the text cannot be parsed as JSON.
  std::ofstream(dir / "prefs.json") << "{\"broken";
  preferences::reload();
  EXPECT_EQ(preferences::getInt("dailySignNum", 0), 0);
  preferences::setInt("dailySignNum", 1);
  ASSERT_TRUE(preferences::save());
  preferences::reload();
  EXPECT_EQ(preferences::getInt("dailySignNum"), 1);
  for (auto& e : std::filesystem::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << "temporary file left behind";
}

// A damaged file may hold numbers beyond what the game reads them as: each such value reads as
// its default, and the values beside it still read.
TEST_F(PreferencesTest, NumbersBeyondTheirKindReadAsTheDefault) {
  std::filesystem::create_directories(dir);
  // Each key holds an object naming its kind. 99999999999 and -3000000000 lie outside a 32-bit
  // int, 18446744073709551615 is 2^64 - 1 and would read as -1 if cut down to 32 bits, and 1e300
  // is beyond the largest float.
  std::ofstream(dir / "prefs.json") << R"({"dailySignNum":{"int":99999999999},"dailySignRound":{"int":-3000000000},)"
                                       R"("getDailyReward":{"int":18446744073709551615},"volume":{"float":1e300},)"
                                       R"("lowest":{"int":-2147483648},"highest":{"int":2147483647},"quiet":{"float":-2.5}})";
  preferences::reload();
  EXPECT_EQ(preferences::getInt("dailySignNum", 7), 7);
  EXPECT_EQ(preferences::getInt("dailySignRound", 7), 7);
  EXPECT_EQ(preferences::getInt("getDailyReward", 7), 7);
  EXPECT_FLOAT_EQ(preferences::getFloat("volume", 0.5f), 0.5f);
  // Both ends of the int range are valid values, so the range check must include them.
  EXPECT_EQ(preferences::getInt("lowest"), std::numeric_limits<int>::min());
  EXPECT_EQ(preferences::getInt("highest"), std::numeric_limits<int>::max());
  EXPECT_FLOAT_EQ(preferences::getFloat("quiet"), -2.5f);
}

TEST_F(PreferencesTest, AnUnchangedStoreIsNotWrittenAgain) {
  preferences::setInt("adsLimit", 2);
  ASSERT_TRUE(preferences::save());
  // Deleted behind the store's back, so the file can reappear only if a save really writes.
  std::filesystem::remove(dir / "prefs.json");
  preferences::setInt("adsLimit", 2);  // the same value: nothing changed
  // Having nothing to write counts as success.
  ASSERT_TRUE(preferences::save());
  EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json"));
  preferences::setInt("adsLimit", 3);
  ASSERT_TRUE(preferences::save());
  EXPECT_TRUE(std::filesystem::exists(dir / "prefs.json"));
}
