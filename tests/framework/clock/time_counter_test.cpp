/*
 * Steps TimeCounter by hand through updateTime and checks its states, its elapsed time and the
 * order of its callbacks. A Recorder turns the calls into a string, one letter per kind of
 * listener, so a whole run compares as one text such as "sfp7e".
 */
#include "framework/clock/time_counter.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// Records the order the listeners of a counter were called in.
struct Recorder {
  std::string calls;
  void attach(TimeCounter& tc) {
    tc.mStartCallback.add([this] { calls += "s"; });
    tc.mFinishCallBack.add([this] { calls += "f"; });
    // The number after the p is the counter's mParam, which has to hold an int here or any_cast
    // throws.
    tc.mFinishWitParam.add([this](const std::any& p) { calls += "p" + std::to_string(std::any_cast<int>(p)); });
    tc.mEndCallBack.add([this](TimeCounter&) { calls += "e"; });
  }
};

TEST(TimeCounter, GameTimeCountersRunHalfTheirDelta) {
  EXPECT_FLOAT_EQ(TimeCounter(10, true).mDelta, 5);
  EXPECT_FLOAT_EQ(TimeCounter(60, true).mDelta, 30);
  EXPECT_FLOAT_EQ(TimeCounter(10, false).mDelta, 10);
  EXPECT_EQ(TimeCounter(1).getState(), TimeCounter::Time_State_none);
}

// With a duration of 1 and steps of 0.5 and 0.5, the first update adds "s" and the second reaches
// the end and adds "fp7e". A further step of 5 adds nothing, since an ended counter stays ended.
TEST(TimeCounter, ListenersRunInOrderAcrossUpdates) {
  struct Case {
    float delta;
    bool loop;
    std::vector<float> steps;
    std::string calls;
    TimeCounter::Time_State state;
  };
  const Case cases[] = {
      // Not above 0: everything happens in the first update, even with no time passing.
      {0, false, {0}, "sfp7e", TimeCounter::Time_State_end},
      {-1, false, {0}, "sfp7e", TimeCounter::Time_State_end},
      {1, false, {0.5f}, "s", TimeCounter::Time_State_run},
      {1, false, {0.5f, 0.5f}, "sfp7e", TimeCounter::Time_State_end},
      {1, false, {0.5f, 0.5f, 5}, "sfp7e", TimeCounter::Time_State_end},
      // A looping counter starts over and calls its start listeners again on the next update.
      {1, true, {1}, "sfp7e", TimeCounter::Time_State_start},
      {1, true, {1, 0.25f}, "sfp7es", TimeCounter::Time_State_run},
  };
  for (const auto& c : cases) {
    TimeCounter tc(c.delta);
    tc.mParam = 7;
    tc.Loop(c.loop);
    Recorder r;
    r.attach(tc);
    tc.Start();
    for (float dt : c.steps) tc.updateTime(dt);
    EXPECT_EQ(r.calls, c.calls) << "delta " << c.delta << " loop " << c.loop << " steps " << c.steps.size();
    EXPECT_EQ(tc.getState(), c.state) << "delta " << c.delta << " steps " << c.steps.size();
  }
}

TEST(TimeCounter, ANotStartedCounterIsNotAdvanced) {
  TimeCounter tc(0);
  Recorder r;
  r.attach(tc);
  // A duration of 0 would finish in its first update once started, so the empty record shows that
  // Start is required.
  tc.updateTime(10);
  EXPECT_EQ(r.calls, "");
  EXPECT_EQ(tc.getState(), TimeCounter::Time_State_none);
  EXPECT_FLOAT_EQ(tc.mTime, 0);
}

TEST(TimeCounter, RestartFromAFinishListenerSkipsTheEndStep) {
  TimeCounter tc(1);
  int ends = 0;
  // Start puts the counter back into its start state while updateTime is still finishing it, and
  // the end listeners are then passed over.
  tc.mFinishCallBack.add([&] { tc.Start(); });
  tc.mEndCallBack.add([&](TimeCounter&) { ++ends; });
  tc.Start();
  tc.updateTime(1.5f);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(tc.getState(), TimeCounter::Time_State_start);
  EXPECT_FLOAT_EQ(tc.mTime, 0);  // the excess is dropped at a restart
}

TEST(TimeCounter, ProgressIsTheShareOfTheDuration) {
  TimeCounter tc(4);
  tc.Start();
  tc.updateTime(1);
  EXPECT_FLOAT_EQ(tc.getPregress(), 0.25f);
  tc.updateTime(5);
  // Progress is not capped at 1: 1 + 5 seconds over a duration of 4 gives 1.5.
  EXPECT_FLOAT_EQ(tc.getPregress(), 1.5f);
}

}  // namespace
