#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "player/data_id_memo.hpp"

namespace {

TEST(DataIdMemo, EachIdIsWorkedOutOnceAndKeepsItsOwnValue) {
  DataIdMemo<int64_t> memo;
  std::map<int32_t, int> asked;
  auto work = [&](int32_t id) {
    ++asked[id];
    return int64_t{id} * 10;
  };
  // Small ids, ids past the positional range and negative ones, each asked for twice.
  const int32_t ids[] = {5, 0, 16383, 16384, -1, INT32_MIN, INT32_MAX, 3, 5, 0, 16383, 16384, -1, INT32_MIN, INT32_MAX, 3};
  for (int32_t id : ids) EXPECT_EQ(memo.get(id, work), int64_t{id} * 10) << id;
  for (const auto& [id, times] : asked) EXPECT_EQ(times, 1) << id;
  EXPECT_EQ(asked.size(), 8u);
}

}  // namespace
