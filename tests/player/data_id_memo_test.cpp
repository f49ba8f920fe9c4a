#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <vector>

#include "player/data_id_memo.hpp"

namespace {

TEST(DataIdMemo, EachIdIsWorkedOutOnceAndKeepsItsOwnValue) {
  std::map<int32_t, int> asked;
  auto work = [&](int32_t id) {
    ++asked[id];
    return int64_t{id} * 10;
  };
  // Small, negative and extreme ids, ids that share their low bits, and more of them than the
  // memo was sized for; each asked for twice.
  std::vector<int32_t> ids = {5, 0, 3, -1, INT32_MIN, INT32_MAX};
  for (int32_t k = 1; k <= 40; ++k) ids.push_back(k << 16);
  DataIdMemo<int64_t> memo(4);
  for (int round = 0; round < 2; ++round)
    for (int32_t id : ids) EXPECT_EQ(memo.get(id, work), int64_t{id} * 10) << id;
  EXPECT_EQ(asked.size(), ids.size());
  for (const auto& [id, times] : asked) EXPECT_EQ(times, 1) << id;
}

}  // namespace
