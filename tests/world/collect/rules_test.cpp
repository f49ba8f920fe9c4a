// The per-frame rules: stamina, the fatigue and refreshed flags, the stove's catch-up and the
// Escape pause.
#include <gtest/gtest.h>

#include "engine/core/input.hpp"
#include "engine/core/time.hpp"
#include "framework/clock/time_unit.hpp"
#include "player/player_data.hpp"
#include "tests/world/collect/collect_fixture.hpp"
#include "combat/player/player_logic.hpp"
#include "world/control/game_control.hpp"

namespace collect_test {
namespace {

// The whole 0.6 s passes in a single frame, after which both the stamina and its timer must read
// exactly 0, with nothing below zero and no time left over.
TEST_F(CollectTest, RunningOnOneStaminaForSixTenthsOfASecondLeavesNone) {
  frames(1, 0.01f);  // the character starts
  control->m_naili = 1;
  // The move stick held over with running chosen.
  PlayerLogic* role = control->m_playerControl.get();
  role->setPlayerMoveState(PlayerMoveState_run);
  role->MoveStivkActive();
  role->onStickDrag({1, 0});
  frames(1, 0.6f);
  EXPECT_EQ(control->m_naili, 0);
  EXPECT_EQ(control->m_nailiTimer, 0);
}

// A frame of 0.25 s is exact in binary, so eight of them make exactly 2.0 s and test the limit
// itself. The ninth frame passes it and gives back 2.5, which is 10 per second for 0.25 s.
TEST_F(CollectTest, StaminaReturnsOnlyAfterTwoSecondsWithoutUse) {
  control->comsumeNaliByAttack();
  EXPECT_EQ(control->m_naili, 90);
  frames(8, 0.25f);  // 2.0 s: not more than the rest time
  EXPECT_EQ(control->m_naili, 90);
  frames(1, 0.25f);
  EXPECT_FLOAT_EQ(control->m_naili, 92.5f);
}

// Five items are ordered at 600 each, counted from time 1000. Only whole items are credited, and
// the finish time moves only when at least one is.
TEST_F(CollectTest, TheStoveFinishesWholeItemsAsGameTimePasses) {
  PlayerData::m_foodId_zaotai = kBerries;
  PlayerData::m_mainFoodNum_zaotai = 5;
  PlayerData::m_finFoodNum_zaotai = 0;
  PlayerData::m_curMakeFoodTime_zaotai = 600;
  PlayerData::m_lastFinTime_zaotai = 1000;
  struct Step {
    int time, finished, lastFinTime;
  };
  // At 2300, 1300 has passed: two items, and the finish time becomes 2300, not 2200, so the spare
  // 100 is dropped. At 2899 only 599 has passed since then; at 2900 the third item is done.
  for (const Step& s : {Step{1000, 0, 1000}, Step{2300, 2, 2300}, Step{2899, 2, 2300}, Step{2900, 3, 2900}}) {
    TimeUnit::GameTime.AllTime = s.time;
    control->refreshComposeData();
    EXPECT_EQ(PlayerData::m_finFoodNum_zaotai, s.finished) << "at " << s.time;
    EXPECT_EQ(PlayerData::m_lastFinTime_zaotai, s.lastFinTime) << "at " << s.time;
  }
}

// A time per item of 0 must not be divided by, nor count as instantly finished: after 100000 the
// count is still 0.
TEST_F(CollectTest, AStoveOrderWithoutTimePerItemNeverFinishes) {
  PlayerData::m_foodId_zaotai = kBerries;
  PlayerData::m_mainFoodNum_zaotai = 5;
  PlayerData::m_finFoodNum_zaotai = 0;
  PlayerData::m_curMakeFoodTime_zaotai = 0;
  PlayerData::m_lastFinTime_zaotai = 0;
  TimeUnit::GameTime.AllTime = 100000;
  control->refreshComposeData();
  EXPECT_EQ(PlayerData::m_finFoodNum_zaotai, 0);
}

// Both limits are strict and in seconds: 7200 is two hours and 172800 is two days of 86400. One
// second more is needed to change either flag.
TEST_F(CollectTest, FatigueComesAfterTwoGameDaysAndTheRefreshAfterTwoHours) {
  PlayerData::m_lastSleepTime = 0;
  PlayerData::m_isHealth = true;
  TimeUnit::GameTime.AllTime = 7200;
  control->refreshComposeData();
  EXPECT_TRUE(PlayerData::m_isHealth);
  TimeUnit::GameTime.AllTime = 7201;
  control->refreshComposeData();
  EXPECT_FALSE(PlayerData::m_isHealth);
  TimeUnit::GameTime.AllTime = 172800;
  control->refreshComposeData();
  EXPECT_FALSE(PlayerData::m_isPiLao);
  TimeUnit::GameTime.AllTime = 172801;
  control->refreshComposeData();
  EXPECT_TRUE(PlayerData::m_isPiLao);
  // The same time that left the flag false above now leaves it true, so equality neither sets nor
  // clears it.
  TimeUnit::GameTime.AllTime = 172800;
  control->refreshComposeData();
  EXPECT_TRUE(PlayerData::m_isPiLao);  // exactly two days leaves it as it was
}

// The 100 paused frames would make 10 s, far beyond the two-second rest, so stamina still at 90
// shows that scaled time stands still.
TEST_F(CollectTest, EscapeFreezesTheFrameDrivenWorldAndEscapeAgainResumes) {
  control->comsumeNaliByAttack();
  engine::input::pressKey(engine::Key::Escape);
  frames(1);
  engine::input::releaseKey(engine::Key::Escape);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  frames(100, 0.1f);
  EXPECT_EQ(control->m_naili, 90);  // no recovery while paused
  // The key was released in between, so this counts as a new press. It must be noticed although
  // the time scale is 0.
  engine::input::pressKey(engine::Key::Escape);
  frames(1);
  engine::input::releaseKey(engine::Key::Escape);
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
}  // namespace collect_test
