// Tweens as game code uses them: frames of a fixed dt through the application loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/tween_service.hpp"
#include "engine/tween/tweens.hpp"

using namespace engine;

namespace {

// Each test gets a fresh application and one object to move; time passes only when a test steps
// the application.
class TweenTest : public ::testing::Test {
 protected:
  // Quarter-second frames keep the arithmetic readable.
  Application app{AppConfig{.maxDeltaTime = 1}};
  // Declared after app because members are initialised in order, and the application should exist
  // before its objects.
  GameObject* obj = createGameObject("panel");
  Transform* tr = &obj->transform();

  // A quarter has an exact binary form, so sums of default frames carry no rounding error.
  void frames(int n, float dt = 0.25f) {
    for (int i = 0; i < n; ++i) app.step(dt);
  }
  float x() const { return tr->localPosition().x; }
};

}  // namespace

TEST_F(TweenTest, MovesOverItsDurationAndCompletesOnce) {
  int completed = 0, updates = 0;
  Tween t = tween::localMove(tr, {100, 0}, 1).setEase(Ease::Linear).onComplete([&] { ++completed; }).onUpdate([&] {
    ++updates;
  });
  // A quarter of the second has passed, so a linear move to 100 stands at 25.
  frames(1);
  EXPECT_FLOAT_EQ(x(), 25);
  EXPECT_TRUE(t.isActive());
  EXPECT_TRUE(tween::isTweening(tr));
  frames(3);
  EXPECT_FLOAT_EQ(x(), 100);
  EXPECT_EQ(completed, 1);
  // The frame that ends the tween counts as an update too: four quarters, four calls.
  EXPECT_EQ(updates, 4);
  EXPECT_FALSE(t.isActive());
  EXPECT_FALSE(tween::isTweening(tr));
  // Frames after the end show that the completion callback is not run again.
  frames(2);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndRunsCallbacksKillRunsNone) {
  int completed = 0;
  Tween a = tween::localMove(tr, {100, 0}, 1).setEase(Ease::Linear).onComplete([&] { ++completed; });
  frames(1);
  a.complete();
  EXPECT_FLOAT_EQ(x(), 100);
  EXPECT_EQ(completed, 1);
  a.complete();  // an ended tween ignores its handle
  EXPECT_EQ(completed, 1);

  // This one runs from 100 back to 0, so it stands at 75 when killed a quarter of the way in, and
  // it stays there.
  Tween b = tween::localMove(tr, {0, 0}, 1).setEase(Ease::Linear).onComplete([&] { ++completed; });
  frames(1);
  b.kill();
  frames(4);
  EXPECT_FLOAT_EQ(x(), 75);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(b.isActive());
}

TEST_F(TweenTest, CompleteBeforeTheDelayEndsStillReachesTheEnd) {
  bool done = false;
  // Only 0.25 of the 5 seconds of delay pass before complete() is called, so the move itself has
  // not begun.
  Tween t = tween::localMove(tr, {40, 0}, 1).setDelay(5).onComplete([&] { done = true; });
  frames(1);
  t.complete();
  EXPECT_FLOAT_EQ(x(), 40);
  EXPECT_TRUE(done);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayIsOver) {
  // Relative makes 10 an offset from the start value. Read after the delay, that is 50, so the
  // move runs to 60 and stands at 50 + 10 * 0.25 = 52.5 after a quarter.
  tween::localMove(tr, {10, 0}, 1).setRelative().setDelay(0.5f).setEase(Ease::Linear);
  frames(1);
  tr->setLocalPosition({50, 0});  // moved by something else while the tween waits
  frames(2);                      // delay over at 0.5 s; one quarter on at 0.75 s
  EXPECT_FLOAT_EQ(x(), 52.5f);
  frames(4);
  EXPECT_FLOAT_EQ(x(), 60);
}

TEST_F(TweenTest, LoopsRestartOrYoyo) {
  struct Case {
    LoopType type;
    int cycles;
    // Position at 1.25 s, a quarter into the second cycle: 25 when it starts over, 75 when it runs
    // back from 100.
    float at1_25, atEnd;
  };
  const Case cases[] = {
      {LoopType::Restart, 2, 25, 100},
      {LoopType::Yoyo, 2, 75, 0},  // an even number of yoyo cycles comes back to the start
      {LoopType::Yoyo, 3, 75, 100},
  };
  for (const auto& c : cases) {
    // Each case starts from 0, since the one before may have left the object at 100.
    tr->setLocalPosition({0, 0});
    int completed = 0;
    tween::localMove(tr, {100, 0}, 1).setEase(Ease::Linear).setLoops(c.cycles, c.type).onComplete([&] {
      ++completed;
    });
    frames(5);
    EXPECT_FLOAT_EQ(x(), c.at1_25) << c.cycles;
    // Seventeen frames make 4.25 s in all, past the end of even the three-cycle case.
    frames(12);
    EXPECT_FLOAT_EQ(x(), c.atEnd) << c.cycles;
    EXPECT_EQ(completed, 1) << c.cycles;
  }
}

TEST_F(TweenTest, InfiniteLoopsRunUntilKilledOrCompleted) {
  int completed = 0;
  Tween t = tween::localMove(tr, {100, 0}, 1).setEase(Ease::Linear).setLoops(-1, LoopType::Yoyo).onComplete([&] {
    ++completed;
  });
  // Cycles count from 0, so even ones run forwards and a quarter into cycle 10 is 25.
  frames(41);  // 10.25 s: cycle 10 runs forwards
  EXPECT_TRUE(t.isActive());
  EXPECT_FLOAT_EQ(x(), 25);
  // An endless tween has no last cycle; completing it here lands on the target and still runs the
  // callback.
  t.complete();
  EXPECT_FLOAT_EQ(x(), 100);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ScaledTweensStandStillAtTimeScaleZeroIndependentOnesGoOn) {
  GameObject* other = createGameObject("toast");
  tween::localMove(tr, {100, 0}, 1).setEase(Ease::Linear);
  tween::localMove(&other->transform(), {100, 0}, 1).setEase(Ease::Linear).setTimeScaleIndependent();
  // Both tweens exist before time stops, so only the time-scale setting tells them apart.
  Time::setTimeScale(0);
  frames(2);
  EXPECT_FLOAT_EQ(x(), 0);
  EXPECT_FLOAT_EQ(other->transform().localPosition().x, 50);
  Time::setTimeScale(1);
  frames(2);
  // The scaled tween has had two frames that count, the independent one four.
  EXPECT_FLOAT_EQ(x(), 50);
  EXPECT_FLOAT_EQ(other->transform().localPosition().x, 100);
}

TEST_F(TweenTest, TweensOfADestroyedObjectEndQuietly) {
  bool completed = false, updatedAfter = false;
  bool destroyed = false;
  Tween t = tween::localMove(tr, {100, 0}, 1).onComplete([&] { completed = true; }).onUpdate([&] {
    // Stays false as long as no update runs once the flag is set, which happens after the object
    // is gone.
    updatedAfter = destroyed;
  });
  frames(1);
  // The tween is left alone on purpose: it has to end because its target goes, with no kill call.
  destroy(obj);
  frames(1);  // destroyed at the end of this frame
  destroyed = true;
  frames(8);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(updatedAfter);
  EXPECT_FALSE(t.isActive());
  t.complete();  // a stale handle does nothing
  EXPECT_FALSE(completed);
  EXPECT_EQ(app.service<TweenService>().activeCount(), 0u);
}

TEST_F(TweenTest, KillAllOnAnObjectCoversItsTransform) {
  int completed = 0;
  tween::localMove(tr, {100, 0}, 1).onComplete([&] { ++completed; });
  tween::scale(tr, 2.0f, 1).onComplete([&] { ++completed; });
  // A wait has no object, so killing by object must pass it over.
  Tween unrelated = tween::wait(1);
  EXPECT_TRUE(tween::isTweening(obj));
  // The result is the number of tweens ended; both act on the transform although the object is
  // given.
  EXPECT_EQ(tween::kill(obj), 2);
  EXPECT_FALSE(tween::isTweening(obj));
  EXPECT_TRUE(unrelated.isActive());
  EXPECT_EQ(completed, 0);

  tween::localMove(tr, {100, 0}, 1).onComplete([&] { ++completed; });
  // Unlike kill, this moves the object to the end and runs the callback.
  EXPECT_EQ(tween::complete(tr), 1);
  EXPECT_FLOAT_EQ(x(), 100);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, RotatesTheShortWayUnlessToldOtherwise) {
  tr->setLocalRotation(350);
  // From 350 to 10 the short way is 20 degrees forwards, so the angle goes on to 370 and is not
  // wrapped back to 10.
  tween::localRotate(tr, 10, 1).setEase(Ease::Linear);
  frames(2);
  EXPECT_NEAR(tr->localRotation(), 360, 1e-3f);
  frames(2);
  EXPECT_NEAR(tr->localRotation(), 370, 1e-3f);

  tr->setLocalRotation(0);
  // Full takes the angle as given: two whole turns, one of them done at half time.
  tween::localRotate(tr, 720, 1, RotateMode::Full).setEase(Ease::Linear);
  frames(2);
  EXPECT_NEAR(tr->localRotation(), 360, 1e-3f);
}

TEST_F(TweenTest, BackOutSlideOvershootsThenSettles) {
  tr->setLocalPosition({0, 500});
  // Relative to 500, the move ends at 0, so any value below zero is overshoot.
  tween::localMove(tr, {0, -500}, 0.5f).setRelative().setEase(Ease::OutBack);
  float lowest = 500;
  // Ten steps of 0.05 s cover the whole half second; the lowest point is caught only as closely as
  // these steps sample it.
  for (int i = 0; i < 10; ++i) {
    app.step(0.05f);
    lowest = std::min(lowest, tr->localPosition().y);
  }
  EXPECT_LT(lowest, -20);  // about 10 % past its place
  EXPECT_FLOAT_EQ(tr->localPosition().y, 0);
}

TEST_F(TweenTest, ShakesStayWithinTheirStrengthAndEndAtRest) {
  tr->setLocalPosition({10, 20});
  tween::shakePosition(tr, 1, {5, 3}, 10, 90, true);
  float farthest = 0;
  // Nine steps stop short of the one-second end, so every sample is taken while the shake still
  // runs.
  for (int i = 0; i < 9; ++i) {
    app.step(0.1f);
    const Vec2 d = tr->localPosition() - Vec2{10, 20};
    EXPECT_LE(std::abs(d.x), 5.0f + 1e-4f);
    EXPECT_LE(std::abs(d.y), 3.0f + 1e-4f);
    farthest = std::max(farthest, length(d));
  }
  // Without this, a shake that never moved the object would pass the limits above.
  EXPECT_GT(farthest, 0.5f);
  app.step(0.1f);
  // Compared exactly: the end has to restore the resting position itself, not come close to it.
  EXPECT_EQ(tr->localPosition(), (Vec2{10, 20}));

  tr->setLocalRotation(30);
  tween::shakeRotation(tr, 0.5f, 15);
  app.step(0.2f);
  EXPECT_NE(tr->localRotation(), 30);
  EXPECT_LE(std::abs(tr->localRotation() - 30), 15.0f);
  // 0.2 and 0.4 s together pass the half-second duration, so the shake is over.
  app.step(0.4f);
  EXPECT_FLOAT_EQ(tr->localRotation(), 30);
}

TEST_F(TweenTest, FloatTweensAndWaits) {
  std::vector<float> seen;
  // Two frames fill the half second and give 15 and 20; the start value 10 is not reported.
  tween::value(10, 20, [&](float v) { seen.push_back(v); }, 0.5f).setEase(Ease::Linear);
  bool waited = false;
  tween::wait(0.75f).onComplete([&] { waited = true; });
  frames(2);
  EXPECT_EQ(seen, (std::vector<float>{15, 20}));
  EXPECT_FALSE(waited);
  frames(1);
  EXPECT_TRUE(waited);
}

TEST_F(TweenTest, ATweenMadeInACallbackStartsWithTheNextFrame) {
  Tween second;
  // The wait ends in the first frame, but the new move gets none of that frame's time and reaches
  // 25 one frame later.
  tween::wait(0.25f).onComplete([&] { second = tween::localMove(tr, {100, 0}, 1).setEase(Ease::Linear); });
  frames(1);
  EXPECT_TRUE(second.isActive());
  EXPECT_FLOAT_EQ(x(), 0);
  frames(1);
  EXPECT_FLOAT_EQ(x(), 25);
}

TEST_F(TweenTest, TypedTextIsWrittenOnlyWhenItChanges) {
  std::vector<std::string> writes;
  // Four letters in one second take two of these frames each, so eight frames give only five
  // writes, the first being the empty text.
  tween::typeText([&](const std::string& s) { writes.push_back(s); }, "", "abcd", 1);
  frames(8, 0.125f);
  EXPECT_EQ(writes, (std::vector<std::string>{"", "a", "ab", "abc", "abcd"}));
}
