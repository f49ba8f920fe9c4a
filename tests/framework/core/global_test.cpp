// The server date and the daily sign-in state that moves with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/global.hpp"

using vorn::Global;
using vorn::Common::culture::DateTime;

// 3725 is 1 * 3600 + 2 * 60 + 5. Hours are padded to two digits but not wrapped into days, so
// 360000 seconds give 100 hours.
TEST(Global, GetTimePrintsTwoDigitFields) {
  EXPECT_EQ(Global::GetTime(3725), "01:02:05");
  EXPECT_EQ(Global::GetTime(0), "00:00:00");
  EXPECT_EQ(Global::GetTime(360000), "100:00:00");
}

TEST(Global, ServerRepliesCountMonthsFromZero) {
  struct Case {
    int stage;
    std::string reply;
    DateTime expected;
  };
  // Month 0 is January and 11 is December. A stage of 0 leaves the date alone even when the reply
  // is well formed.
  const std::vector<Case> cases = {
      {1, "2024,0,31", {2024, 1, 31}},   {1, "2024,11,31", {2024, 12, 31}}, {0, "2024,1,1", {2000, 1, 1}},
      {1, "2024,1,31", {2000, 1, 1}},    // 31 February: no such date
      {1, "garbage", {2000, 1, 1}},      {1, "2024,3", {2000, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    // A start date that no reply contains, so an ignored reply shows as 2000-1-1.
    Global::m_serverTime = {2000, 1, 1};
    Global::getDailyReward = false;
    Global::timeCallBack(c.stage, c.reply);
    EXPECT_EQ(Global::m_serverTime, c.expected);
  }
}

TEST(Global, TheSignInMovesOneDayAfterAClaimOnALaterCalendarDay) {
  struct Case {
    const char* name;
    DateTime lastClaim;
    bool claimed;
    DateTime server;
    int numBefore, roundBefore;
    int numAfter, roundAfter;
    bool offeredAfter;  // getDailyReward false
  };
  // The count moves only when the reward was claimed. A count of 6 goes back to 0 and raises the
  // round by one. Equal month and day count as the same day even when the year differs.
  const std::vector<Case> cases = {
      {"same day", {2024, 3, 5, 10}, true, {2024, 3, 5}, 2, 0, 2, 0, false},
      {"next day", {2024, 3, 5, 10}, true, {2024, 3, 6}, 2, 0, 3, 0, true},
      {"same day a year later", {2023, 3, 5}, true, {2024, 3, 5}, 2, 0, 2, 0, false},
      {"not claimed", {2024, 3, 5}, false, {2024, 3, 7}, 2, 0, 2, 0, true},
      {"end of first week", {2024, 3, 5}, true, {2024, 3, 6}, 6, 0, 0, 1, true},
      {"server before the claim", {2024, 3, 5}, true, {2024, 3, 4}, 2, 0, 2, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Global::lastGetDailySignTime = c.lastClaim;
    Global::getDailyReward = c.claimed;
    Global::dailySignNum = c.numBefore;
    Global::dailySignRound = c.roundBefore;
    Global::m_serverTime = c.server;
    Global::dailySignInit();
    EXPECT_EQ(Global::dailySignNum, c.numAfter);
    EXPECT_EQ(Global::dailySignRound, c.roundAfter);
    // The flag is true once claimed, so the offer is its opposite.
    EXPECT_EQ(!Global::getDailyReward, c.offeredAfter);
  }
}
