// The log history the scenario steps search: a scenario that runs for days logs without end,
// and the history must keep the latest lines without growing with them.
#include "engine/script/log_history.hpp"

#include <gtest/gtest.h>

#include <string>

namespace engine::script {
namespace {

TEST(LogHistory, KeepsTheLatestLinesAndForgetsTheOldestWithoutGrowing) {
  LogHistory history;
  history.add("the first line");
  for (size_t i = 0; i < 5 * LogHistory::kKeptLines; ++i) history.add("line " + std::to_string(i));
  history.add("the last line");
  EXPECT_LE(history.size(), 2 * LogHistory::kKeptLines);
  EXPECT_GE(history.size(), LogHistory::kKeptLines);
  EXPECT_EQ(history.find("the first"), nullptr);
  ASSERT_NE(history.find("last"), nullptr);
  EXPECT_EQ(*history.find("last"), "the last line");
  EXPECT_NE(history.find("line " + std::to_string(5 * LogHistory::kKeptLines - 1)), nullptr);
}

}  // namespace
}  // namespace engine::script
