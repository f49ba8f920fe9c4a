/*
 * Checks that the search for repeated ids returns the smallest id that occurs twice, or nothing,
 * for lists both close together and spread over the whole int32_t range.
 */
#include <gtest/gtest.h>

#include <climits>

#include "player/repeated_ids.hpp"

namespace {

TEST(RepeatedIds, TheSmallestRepeatIsFoundWhereverTheIdsLie) {
  struct Case {
    const char* what;
    std::vector<int32_t> ids;
    std::optional<int32_t> repeat;
  };
  const Case cases[] = {
      {"none", {}, std::nullopt},
      {"one", {7}, std::nullopt},
      {"close, distinct", {3, 1, 2, 0, 5}, std::nullopt},
      {"close, two repeats", {9, 4, 9, 6, 4, 5}, 4},
      {"negative and close", {-2, -1, 0, -2}, -2},
      {"far apart, distinct", {INT32_MIN, 0, INT32_MAX}, std::nullopt},
      {"far apart, repeated", {INT32_MAX, INT32_MIN, INT32_MAX}, INT32_MAX},
      {"the extremes twice", {INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX}, INT32_MIN},
  };
  for (const Case& c : cases) {
    std::vector<int32_t> ids = c.ids;
    EXPECT_EQ(repeated_ids::smallest(ids), c.repeat) << c.what;
  }
}

}  // namespace
