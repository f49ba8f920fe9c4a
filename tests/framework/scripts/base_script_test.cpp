// Delayed callbacks counted in frame time, the map link, and turning and moving.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "framework/scripts/base_script.hpp"
#include "world/maps/map_script.hpp"

namespace {

// Gives each test a running application and one object with a BaseScript. The time scale is reset
// afterwards because it is static, and a test that paused and then failed would stop time for the
// next ones.
class BaseScriptTest : public ::testing::Test {
 protected:
  engine::Application app;
  BaseScript* script = nullptr;
  std::vector<std::string> calls;

  void SetUp() override { script = engine::createGameObject("object")->addComponent<BaseScript>(); }
  void TearDown() override { engine::Time::setTimeScale(1); }
  // Frames longer than the application's 0.1 s cap are split up.
  void frame(float dt) {
    // Steps of 0.0625 s stay under the cap, so no time is lost: 0.25 becomes four steps and 0.1
    // becomes 0.0625 plus 0.0375. The small threshold avoids an extra step for a rounding
    // remainder.
    for (; dt > 1e-6f; dt -= 0.0625f) app.step(std::min(dt, 0.0625f));
  }
  // Counts 0 both before the list is made and when it is empty.
  size_t running() const { return script->mTimeCounter ? script->mTimeCounter->size() : 0; }
};

TEST_F(BaseScriptTest, CallbackRunsOnceInTheFrameTheTimeIsReachedAndTheCounterLeaves) {
  EXPECT_FALSE(script->mTimeCounter.has_value());  // made by the first delayed callback
  script->CallBackDelay(0.5f, [&] { calls.push_back("f"); });
  EXPECT_EQ(running(), 1u);
  // Each of these steps asks for 0.125 but advances 0.1. With the one after the loop the total is
  // 0.4, still short of 0.5.
  for (int i = 0; i < 3; ++i) app.step(0.125f);  // capped at 0.1 a frame: 0.3 so far
  app.step(0.125f);
  EXPECT_TRUE(calls.empty());
  app.step(0.1f);  // 0.5 reached
  EXPECT_EQ(calls, std::vector<std::string>{"f"});
  EXPECT_EQ(running(), 0u);
  frame(1);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(BaseScriptTest, CallbackStartedByACallbackRunsInTheSamePass) {
  script->CallBackDelay(0.1f, [&] {
    calls.push_back("first");
    script->CallBackDelay(0.1f, [&] { calls.push_back("second"); });
  });
  // The first callback adds a counter while the list is being walked. The walk has to reach that
  // new entry, so adding must not break the iteration.
  app.step(0.1f);  // the new counter is advanced by this frame's whole time too
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(running(), 0u);
}

TEST_F(BaseScriptTest, WithParameterPausedRemovedAndCleared) {
  std::any got;
  script->CallBackDelayWithParam(0.1f, [&](const std::any& p) { got = p; }, std::string("loot"));
  engine::Time::setTimeScale(0);  // the pause: nothing advances
  // A full second of frames, ten times the delay, passes at scale 0 without the callback firing.
  for (int i = 0; i < 10; ++i) frame(0.1f);
  EXPECT_FALSE(got.has_value());
  engine::Time::setTimeScale(1);
  frame(0.1f);
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(std::any_cast<std::string>(got), "loot");

  TimeCounterRef removed = script->CallBackDelay(0.1f, [&] { calls.push_back("removed"); });
  script->CallBackDelay(0.1f, [&] { calls.push_back("kept"); });
  // Removal goes by the returned handle, so the other counter with the same delay still fires.
  script->removeTimeCounter(removed);
  frame(0.2f);
  EXPECT_EQ(calls, std::vector<std::string>{"kept"});
  script->CallBackDelay(0.1f, [&] { calls.push_back("cleared"); });
  script->clearTimeCount();
  frame(0.2f);
  EXPECT_EQ(calls.size(), 1u);
}

// Finishing takes a counter out of the script's list even with looping on, so a repeated callback
// has to be started again by its owner.
TEST_F(BaseScriptTest, LoopingCounterStillLeavesAfterItsFirstFinish) {
  TimeCounterRef c = script->CallBackDelay(0.1f, [&] { calls.push_back("tick"); });
  c->Loop(true);
  for (int i = 0; i < 5; ++i) frame(0.1f);
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_EQ(running(), 0u);
}

TEST_F(BaseScriptTest, CountersOfADestroyedObjectNeverRunAgain) {
  // The handle shares ownership, so the counter outlives the script's list. Only 0.1 of its 0.3 s
  // has passed when the object is destroyed.
  TimeCounterRef c = script->CallBackDelay(0.3f, [&] { calls.push_back("late"); });
  frame(0.1f);
  engine::destroy(script->gameObject());
  frame(0.1f);
  // Whoever kept the counter may still advance it: it no longer reaches back into the object.
  c->updateTime(1);
  frame(1);
  // The one entry comes from the direct updateTime call above; the frames after the destruction
  // add none.
  EXPECT_EQ(calls, std::vector<std::string>{"late"});
}

TEST_F(BaseScriptTest, FacingAPointAndADirection) {
  struct Case {
    engine::Vec2 target;
    float rotation;
  };
  // Rotation 0 faces up and clockwise is negative, so the result is the direction's angle less 90:
  // {1, 1} lies at 45 and gives -45. A target on the object itself counts as angle 0, hence -90.
  const Case cases[] = {{{0, -3}, -180}, {{0, 3}, 0}, {{2, 0}, -90}, {{-1, 0}, 90}, {{1, 1}, -45}, {{0, 0}, -90}};
  for (const Case& c : cases) {
    script->LookAt(c.target, 0);
    EXPECT_NEAR(script->transform().rotation(), c.rotation, 1e-3f) << c.target.x << "," << c.target.y;
  }
  script->transform().setRotation(0);
  script->LookAt({3, 0}, 0.5f);  // turned by a tween over half a second
  frame(0.25f);
  // A wide range: the test asks that the turn is under way and not finished, without fixing its
  // easing.
  EXPECT_LT(script->transform().rotation(), -20);
  EXPECT_GT(script->transform().rotation(), -89);
  frame(0.3f);
  EXPECT_NEAR(script->transform().rotation(), -90, 1e-3f);
  script->LookAtDir({-1, 0}, 0);  // a tween even for 0: turned at the next tween pass
  EXPECT_NEAR(script->transform().rotation(), -90, 1e-3f);
  frame(0.02f);
  // From -90 to 90 is exactly half a turn, so the tween may end at 90 or at -270. The remainder by
  // 360 treats both as equal.
  EXPECT_NEAR(std::remainder(script->transform().rotation() - 90, 360.0f), 0, 1e-3f);
}

TEST_F(BaseScriptTest, MovingAlongAnAngleAndTowardsAPoint) {
  auto* body = script->gameObject()->addComponent<engine::Rigidbody2D>();
  // A float first argument is an angle, a Vec2 is a point to head for. Angle 0 is up, so speed 3
  // gives the velocity {0, 3}.
  script->MoveTo(0.0f, 3.0f);
  EXPECT_NEAR(script->transform().rotation(), 0, 1e-4f);
  EXPECT_NEAR(body->velocity().x, 0, 1e-5f);
  EXPECT_NEAR(body->velocity().y, 3, 1e-5f);
  // The object is still at the origin, as no frame has run. The velocity is set at once, while the
  // turn takes its time.
  script->MoveTo(engine::Vec2{4, 0}, 2.0f);
  EXPECT_NEAR(body->velocity().x, 2, 1e-5f);
  EXPECT_NEAR(body->velocity().y, 0, 1e-5f);
  frame(0.25f);  // turned to face it in 0.2 s
  EXPECT_NEAR(script->transform().rotation(), -90, 1e-3f);
  // A static body only turns.
  body->setBodyType(engine::RigidbodyType2D::Static);
  script->MoveTo(90.0f, 5.0f);
  EXPECT_NEAR(script->transform().rotation(), 90, 1e-4f);
  EXPECT_EQ(body->velocity(), (engine::Vec2{0, 0}));
}

TEST_F(BaseScriptTest, MapLinkFromTheMessageOrTheFirstMapOnTheScene) {
  engine::GameObject* mapObject = engine::createGameObject("map");
  auto* map = mapObject->addComponent<MapScript>();
  EXPECT_EQ(script->m_mapLogic.get(), nullptr);  // enabled before the map existed
  engine::GameObject* later = engine::createGameObject("later");
  auto* found = later->addComponent<BaseScript>();
  // This script was created after the map woke, so it finds the link by itself; the older script
  // above had nothing to find.
  EXPECT_EQ(found->m_mapLogic.get(), map);
  auto* other = engine::createGameObject("other map")->addComponent<MapScript>();
  later->sendMessage("setMapScript", engine::Ref<MapScript>(other));
  EXPECT_EQ(found->m_mapLogic.get(), other);
}

}  // namespace
