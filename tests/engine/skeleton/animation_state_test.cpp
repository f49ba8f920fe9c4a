// Track playback: events exactly once per crossing (loop turns, long steps), the order of start,
// event, complete and end callbacks through queues, callbacks that change animations, time scales
// and crossfades.
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "tests/engine/skeleton/test_skeleton.hpp"

namespace engine {
namespace {

// Records every callback of a state as "kind:animation[:event@time]".
struct Recorder {
  explicit Recorder(AnimationState& state) {
    state.onStart.add([this](TrackEntry& e) { log.push_back("start:" + e.animationName()); });
    state.onComplete.add([this](TrackEntry& e) { log.push_back("complete:" + e.animationName()); });
    state.onEnd.add([this](TrackEntry& e) { log.push_back("end:" + e.animationName()); });
    state.onEvent.add([this](TrackEntry& e, const SkeletonEvent& ev) {
      log.push_back("event:" + e.animationName() + ":" + ev.name() + "@" + std::to_string(ev.time).substr(0, 3));
    });
  }
  int count(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }
  std::vector<std::string> log;
};

// A state and a skeleton over the test data.
class Playing : public ::testing::Test {
 protected:
  float rotationOf(const char* bone) {
    state.apply(skeleton);
    return skeleton.findBone(bone)->rotation;
  }
  SkeletonDataPtr data = test::testSkeletonData();
  AnimationState state{data};
  Skeleton skeleton{data};
};

struct StepCase {
  const char* name;
  std::vector<float> steps;
  bool loop;
  int steps0, hits05, hits1, completes;
};

class EventCrossing : public Playing, public ::testing::WithParamInterface<StepCase> {};

// "beat" lasts 1 s with events at 0 ("step"), 0.5 ("hit") and 1.0 ("hit").
TEST_P(EventCrossing, EachCrossingFiresOnce) {
  const StepCase& c = GetParam();
  Recorder rec(state);
  state.setAnimation(0, "beat", c.loop);
  for (float dt : c.steps) state.update(dt);
  EXPECT_EQ(rec.count("event:beat:step@0.0"), c.steps0);
  EXPECT_EQ(rec.count("event:beat:hit@0.5"), c.hits05);
  EXPECT_EQ(rec.count("event:beat:hit@1.0"), c.hits1);
  EXPECT_EQ(rec.count("complete:beat"), c.completes);
}

std::vector<float> repeat(float dt, int n) { return std::vector<float>(n, dt); }

INSTANTIATE_TEST_SUITE_P(
    Steps, EventCrossing,
    ::testing::Values(
        // 2.1 s of a loop: starts at 0, 1, 2; middles at 0.5, 1.5; ends at 1, 2.
        StepCase{"one_long_step", {2.1f}, true, 3, 2, 2, 2},
        StepCase{"three_steps", repeat(0.7f, 3), true, 3, 2, 2, 2},
        StepCase{"frames", repeat(1.0f / 60, 126), true, 3, 2, 2, 2},
        StepCase{"tiny_steps", repeat(0.001f, 2100), true, 3, 2, 2, 2},
        // landing exactly on a turn fires the end and the next start, and never again
        StepCase{"exact_turns", {0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.1f}, true, 3, 2, 2, 2},
        // ten loops in one step
        StepCase{"ten_loops", {10.25f}, true, 11, 10, 10, 10},
        StepCase{"zero_steps", {0.0f, 0.0f}, true, 1, 0, 0, 0},
        // a step over a million turns is heard for its last thousand, and returns
        StepCase{"million_turns", {1e6f}, true, 1000, 999, 999, 999},
        // played once: everything once, nothing after the end
        StepCase{"once", {0.3f, 0.3f, 0.3f, 0.3f, 5.0f}, false, 1, 1, 1, 1},
        StepCase{"once_long_step", {7.0f}, false, 1, 1, 1, 1}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Playing, EventCrossingOrderWithinOneStepFollowsTime) {
  Recorder rec(state);
  state.setAnimation(0, "beat", true);
  state.update(1.6f);
  std::vector<std::string> expected{"start:beat",          "event:beat:step@0.0", "event:beat:hit@0.5",
                                    "event:beat:hit@1.0",  "complete:beat",       "event:beat:step@0.0",
                                    "event:beat:hit@0.5"};
  EXPECT_EQ(rec.log, expected);
}

TEST_F(Playing, EventCrossingPayloadsComeFromTheKeyOrTheDeclaration) {
  std::vector<std::string> strings;
  std::vector<int> ints;
  state.onEvent.add([&](TrackEntry&, const SkeletonEvent& e) {
    strings.push_back(e.stringValue);
    ints.push_back(e.intValue);
  });
  state.setAnimation(0, "beat", false);
  state.update(1);
  EXPECT_EQ(strings, (std::vector<std::string>{"", "claw", "melee"}));
  EXPECT_EQ(ints, (std::vector<int>{7, 0, 0}));
}

TEST_F(Playing, QueueCallbacksInOrderAcrossOneLongStep) {
  Recorder rec(state);
  state.setAnimation(0, "swing", false);
  state.addAnimation(0, "raise", false, 0);
  state.update(5);
  std::vector<std::string> expected{"start:swing", "complete:swing", "end:swing", "start:raise", "complete:raise"};
  EXPECT_EQ(rec.log, expected);
  EXPECT_EQ(state.currentName(0), "raise");
  // the rest of the step after the hand-over went to the queued entry
  EXPECT_NEAR(state.current(0)->trackTime(), 4.0f, 1e-5f);
}

struct QueueCase {
  const char* name;
  bool loopFirst;
  float delay;
  std::vector<float> steps;
  float switchedAfter;  // total time at which "raise" took over; -1: not yet
  float raiseTime;      // its track time after the steps
};

class QueueTiming : public Playing, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(QueueTiming, NextEntryTakesOverOnTime) {
  const QueueCase& c = GetParam();
  state.setAnimation(0, "swing", c.loopFirst);  // lasts 1 s
  state.update(c.steps.front());
  state.addAnimation(0, "raise", true, c.delay);
  float total = c.steps.front(), switchedAt = -1;
  for (size_t i = 1; i < c.steps.size(); ++i) {
    state.update(c.steps[i]);
    total += c.steps[i];
    if (switchedAt < 0 && state.currentName(0) == "raise") switchedAt = total;
  }
  EXPECT_FLOAT_EQ(switchedAt, c.switchedAfter);
  if (c.switchedAfter >= 0) {
    EXPECT_NEAR(state.current(0)->trackTime(), c.raiseTime, 1e-5f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Delays, QueueTiming,
    ::testing::Values(
        // delay 0 behind a loop: at the end of the loop in progress
        QueueCase{"end_of_current_loop", true, 0, {1.2f, 0.5f, 0.5f}, 2.2f, 0.2f},
        // a negative delay comes that much before the end
        QueueCase{"before_the_end", true, -0.25f, {0.2f, 0.5f, 0.5f}, 1.2f, 0.45f},
        // a positive delay counts from the start of the previous entry
        QueueCase{"after_start", false, 0.25f, {0.125f, 0.125f, 0.125f, 0.125f}, 0.25f, 0.25f},
        // an entry that has long finished hands over at once, without skipping into the next
        QueueCase{"already_done", false, 0, {3.0f, 0.25f}, 3.25f, 0.25f}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Playing, QueueEmptyTrackWaitsForTheDelay) {
  TrackEntryPtr e = state.addAnimation(0, "swing", true, 0.5f);
  ASSERT_TRUE(e);
  state.update(0.4f);
  EXPECT_NEAR(rotationOf("arm"), 90, 1e-4f);
  EXPECT_EQ(e->trackTime(), 0);
  state.update(0.2f);
  EXPECT_NEAR(e->trackTime(), 0.1f, 1e-5f);
  EXPECT_NEAR(rotationOf("arm"), 130, 1e-4f);
}

TEST_F(Playing, CallbacksHandlerMayReplaceTheAnimation) {
  Recorder rec(state);
  int hits = 0;
  state.onEvent.add([&](TrackEntry&, const SkeletonEvent& e) { hits += e.name() == "hit"; });
  // At the first completion switch to "swing": the beat's later events of the same step are dropped.
  state.onComplete.add([&](TrackEntry& e) {
    if (e.animationName() == "beat") state.setAnimation(0, "swing", true);
  });
  state.setAnimation(0, "beat", true);
  state.update(2.7f);
  EXPECT_EQ(hits, 2);
  std::vector<std::string> tail(rec.log.end() - 3, rec.log.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"complete:beat", "end:beat", "start:swing"}));
  EXPECT_EQ(state.currentName(0), "swing");
}

TEST_F(Playing, CallbacksEntryHandlersRunBeforeStateListeners) {
  std::vector<std::string> order;
  state.onComplete.add([&](TrackEntry&) { order.push_back("state"); });
  TrackEntryPtr e = state.setAnimation(0, "swing", false);
  e->onComplete = [&](TrackEntry&) { order.push_back("entry"); };
  e->onEnd = [&](TrackEntry&) { order.push_back("entry end"); };
  state.update(1.5f);
  state.clearTrack(0);
  EXPECT_EQ(order, (std::vector<std::string>{"entry", "state", "entry end"}));
  EXPECT_TRUE(e->hasEnded());
  EXPECT_FALSE(state.current(0));
}

TEST_F(Playing, CallbacksListenerRemovedWhileHeardIsNotCalledAgain) {
  int calls = 0;
  int id = 0;
  id = state.onComplete.add([&](TrackEntry&) {
    ++calls;
    state.onComplete.remove(id);
  });
  state.setAnimation(0, "beat", true);
  state.update(3.5f);
  EXPECT_EQ(calls, 1);
}

TEST_F(Playing, ErrorsUnknownAnimationOrTrackLeavesTheTrack) {
  state.setAnimation(0, "swing", true);
  EXPECT_FALSE(state.setAnimation(0, "fly", true));
  EXPECT_FALSE(state.addAnimation(0, "fly", true, 0));
  EXPECT_FALSE(state.setAnimation(-1, "swing", true));
  EXPECT_FALSE(state.setAnimation(AnimationState::kMaxTracks, "swing", true));
  EXPECT_EQ(state.currentName(0), "swing");
  EXPECT_EQ(state.currentName(5), "");
  EXPECT_FLOAT_EQ(data->animationDuration("beat"), 1.0f);
  EXPECT_FLOAT_EQ(data->animationDuration("fly"), 0.0f);
}

TEST_F(Playing, TimeScalesStateAndEntryScalesMultiply) {
  TrackEntryPtr e = state.setAnimation(0, "beat", true);
  state.timeScale = 2;
  e->timeScale = 0.5f;
  state.update(0.3f);
  EXPECT_NEAR(e->trackTime(), 0.3f, 1e-6f);
  state.timeScale = 0;
  state.update(10);
  EXPECT_NEAR(e->trackTime(), 0.3f, 1e-6f);
  state.timeScale = 4;
  state.update(1);
  EXPECT_NEAR(e->trackTime(), 2.3f, 1e-5f);
  EXPECT_NEAR(e->animationTime(), 0.3f, 1e-5f);
}

TEST_F(Playing, TracksHigherTrackOverridesWhatItKeys) {
  state.setAnimation(0, "swing", true);
  state.setAnimation(1, "raise", true);
  state.update(0.1f);
  EXPECT_NEAR(rotationOf("arm"), 50, 1e-4f);
  EXPECT_NEAR(rotationOf("hand"), 60, 1e-4f);
  state.clearTrack(1);
  EXPECT_NEAR(rotationOf("arm"), 130, 1e-4f);
  EXPECT_NEAR(rotationOf("hand"), 0, 1e-4f);
}

TEST_F(Playing, MixingCrossfadeBlendsThenHandsOver) {
  state.setMix("swing", "raise", 0.4f);
  state.setAnimation(0, "swing", true);
  state.update(0.1f);
  state.setAnimation(0, "raise", true);
  state.update(0.2f);
  // halfway: arm between +40 and -40; the hand, keyed only by "raise", halfway to 60
  EXPECT_NEAR(rotationOf("arm"), 90, 1e-3f);
  EXPECT_NEAR(rotationOf("hand"), 30, 1e-3f);
  state.update(0.3f);
  EXPECT_NEAR(rotationOf("arm"), 50, 1e-3f);
}

TEST_F(Playing, MixingEmptyAnimationFadesToSetup) {
  state.setAnimation(0, "swing", true);
  state.update(0.1f);
  state.setEmptyAnimation(0, 1.0f);
  state.update(0.25f);
  EXPECT_NEAR(rotationOf("arm"), 120, 1e-3f);
  state.update(1.0f);
  EXPECT_NEAR(rotationOf("arm"), 90, 1e-3f);
}

}  // namespace
}  // namespace engine
