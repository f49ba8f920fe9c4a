// Walking: arrival callbacks (once, from a later frame, true or false), easing in over the
// slowing distance, stop, and agents with no surface to walk on.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/time.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/nav/nav_surface.hpp"
#include "engine/nav/path_follower.hpp"
#include "tests/engine/nav/test_map.hpp"

namespace engine {
namespace {

// Steps of a follower on a straight 10-unit path at 2 units/s, 0.1 s per step.
std::vector<float> stepLengths(float slowingDistance, std::vector<bool>* told = nullptr) {
  // The follower does not keep the position: the caller passes it in and takes the new one back.
  // told may be null when only the lengths matter.
  PathFollower f;
  f.maxSpeed = 2;
  f.slowingDistance = slowingDistance;
  f.follow({{0, 0}, {10, 0}}, true, [told](bool arrived) {
    if (told) told->push_back(arrived);
  });
  std::vector<float> steps;
  Vec2 p{0, 0};
  // The limit ends the loop if the path is never finished, and the step count then shows it.
  for (int i = 0; i < 400 && f.hasPath(); ++i) {
    Vec2 next = f.step(p, 0.1f);
    steps.push_back(distance(p, next));
    p = next;
  }
  return steps;
}

TEST(PathFollower, FullSpeedWithoutSlowing) {
  std::vector<bool> told;
  std::vector<float> steps = stepLengths(0, &told);
  // 10 units at 2 units/s and 0.1 s per step are 50 steps of 0.2.
  ASSERT_EQ(steps.size(), 50u);
  for (float s : steps) EXPECT_NEAR(s, 0.2f, 1e-4f);
  // The loop ends with the path, so the callback has come by the step that finished it, and just
  // once.
  EXPECT_EQ(told, std::vector<bool>{true});
}

TEST(PathFollower, EasesInOverTheSlowingDistance) {
  std::vector<bool> told;
  std::vector<float> steps = stepLengths(2, &told);
  EXPECT_EQ(told, std::vector<bool>{true});
  // Full speed until the last two units, then ever shorter steps, never below a tenth.
  EXPECT_NEAR(steps.front(), 0.2f, 1e-4f);
  // The 39th step, from 7.6 to 7.8: still short of 8, where the slowing begins.
  EXPECT_NEAR(steps[38], 0.2f, 1e-4f);
  // Starts beyond the step at 8, where rounding decides whether it is slowed. The last step is
  // left out because it covers just what remains, which may be less than the lowest speed gives.
  for (size_t i = 41; i + 1 < steps.size(); ++i) {
    // The small slack allows equal steps once the speed has reached its floor, a tenth of 0.2.
    EXPECT_LT(steps[i], steps[i - 1] + 1e-6f);
    EXPECT_GE(steps[i], 0.02f - 1e-6f);
  }
  EXPECT_LT(steps[steps.size() - 2], 0.05f);
  // 40 steps reach the slowing distance, and the last 2 units must take clearly more than the 10
  // steps of full speed.
  EXPECT_GT(steps.size(), 60u);
  EXPECT_LT(steps.size(), 120u);
}

TEST(PathFollower, TurnsCornersWithoutCuttingThem) {
  PathFollower f;
  f.maxSpeed = 10;
  f.slowingDistance = 0;
  f.follow({{0, 0}, {1, 0}, {1, 1}}, true, nullptr);
  Vec2 p = f.step({0, 0}, 0.15f);  // 1.5 units: round the corner and half way up
  EXPECT_NEAR(p.x, 1, 1e-5f);
  EXPECT_NEAR(p.y, 0.5f, 1e-5f);
  p = f.step(p, 1);  // more than is left: stops at the end
  EXPECT_EQ(p, (Vec2{1, 1}));
  EXPECT_FALSE(f.hasPath());
}

TEST(PathFollower, FailAndStop) {
  PathFollower f;
  std::vector<bool> told;
  // Stands for a walk that could not begin. The callback is kept and told false by the next step,
  // and the step after that must not tell it again.
  f.fail([&](bool arrived) { told.push_back(arrived); });
  EXPECT_TRUE(told.empty());  // not from inside the call
  EXPECT_FALSE(f.hasPath());
  f.step({0, 0}, 0.1f);
  EXPECT_EQ(told, std::vector<bool>{false});
  f.step({0, 0}, 0.1f);
  EXPECT_EQ(told.size(), 1u);

  f.follow({{0, 0}, {5, 0}}, true, [&](bool arrived) { told.push_back(arrived); });
  f.step({0, 0}, 0.1f);
  f.stop();
  for (int i = 0; i < 100; ++i) f.step({0, 0}, 0.1f);
  EXPECT_EQ(told.size(), 1u);  // stopping tells nobody
}

// Puts one agent on the test map at (2, 5). The callback record notes each answer in told, so its
// size says how often the agent called back and its value whether it arrived.
class AgentOnMap : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* map = app.scene().createObject("map");
    surface = map->addComponent<NavSurface>();
    NavGeometry g = test::testMap();
    // Nothing here calls build(): the surface makes its mesh from these outlines before the first
    // way is looked for.
    surface->walkable = g.walkable;
    surface->obstacles = g.obstacles;
    GameObject* wolf = app.scene().createObject("wolf");
    wolf->transform().setPosition({2, 5});
    agent = wolf->addComponent<NavAgent>();
    agent->maxSpeed = 3;
    // No easing, so the time of a walk is its length divided by the speed.
    agent->slowingDistance = 0;
  }
  // Frames of 1/30 s until the agent stops or the limit; returns how many ran.
  int walk(int limit = 900) {
    int frames = 0;
    while (frames < limit) {
      app.step(1.0f / 30);
      ++frames;
      if (!agent->hasPath()) break;
    }
    return frames;
  }
  Vec2 position() const { return agent->transform().position(); }

  Application app;
  NavSurface* surface = nullptr;
  NavAgent* agent = nullptr;
  std::vector<bool> told;
  NavAgent::Callback record = [this](bool arrived) { told.push_back(arrived); };
};

TEST_F(AgentOnMap, WalksAroundThePillarAndArrivesOnce) {
  ASSERT_TRUE(agent->setDestination({8, 5}, record));
  EXPECT_TRUE(agent->hasPath());
  int frames = walk();
  EXPECT_EQ(told, std::vector<bool>{true});
  EXPECT_NEAR(position().x, 8, 1e-4f);
  EXPECT_NEAR(position().y, 5, 1e-4f);
  // 9.5 units of way round the pillar at 3 units per second.
  EXPECT_NEAR(frames, 9.52f / 3 * 30, 3);
  walk(30);
  EXPECT_EQ(told.size(), 1u);
}

TEST_F(AgentOnMap, UnreachableGoalEndsAtTheClosestPointNotArrived) {
  // True means that there is a way to walk, not that it reaches the goal. It leads to the closest
  // point, and the callback then says false.
  ASSERT_TRUE(agent->setDestination({27, 2}, record));
  walk();
  EXPECT_EQ(told, std::vector<bool>{false});
  EXPECT_NEAR(position().x, 19.85f, 0.12f);
}

TEST_F(AgentOnMap, GoalFarOffTheMeshCallsBackNotArrivedNextFrame) {
  // No way at all returns false, and the callback still comes, one frame later. A caller that
  // handles both would handle the failure twice.
  EXPECT_FALSE(agent->setDestination({50, 50}, record));
  EXPECT_TRUE(told.empty());
  EXPECT_FALSE(agent->hasPath());
  app.step(1.0f / 30);
  EXPECT_EQ(told, std::vector<bool>{false});
  EXPECT_EQ(position(), (Vec2{2, 5}));
}

TEST_F(AgentOnMap, StopHoldsTheAgentAndDropsTheCallback) {
  ASSERT_TRUE(agent->setDestination({18, 5}, record));
  // Ten frames are a third of a second, about one unit of the way.
  walk(10);
  Vec2 held = position();
  agent->stop();
  EXPECT_FALSE(agent->hasPath());
  walk(30);
  EXPECT_EQ(position(), held);
  EXPECT_TRUE(told.empty());
}

TEST_F(AgentOnMap, NewDestinationReplacesTheOld) {
  std::vector<bool> first;
  ASSERT_TRUE(agent->setDestination({18, 5}, [&](bool a) { first.push_back(a); }));
  walk(5);
  // The replaced callback is dropped without an answer, not told false: a caller that waits for it
  // would wait for good.
  ASSERT_TRUE(agent->setDestination({1, 1}, record));
  walk();
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(told, std::vector<bool>{true});
  EXPECT_NEAR(distance(position(), {1, 1}), 0, 1e-4f);
}

TEST_F(AgentOnMap, PausedTimeHoldsTheWalk) {
  ASSERT_TRUE(agent->setDestination({8, 5}, record));
  Time::setTimeScale(0);
  // The path stays, so all 30 frames run, but the agent walks on scaled time and does not move.
  walk(30);
  Time::setTimeScale(1);
  EXPECT_EQ(position(), (Vec2{2, 5}));
  EXPECT_TRUE(agent->hasPath());
}

TEST_F(AgentOnMap, NoSurfaceNoWay) {
  app.scene().destroy(surface->gameObject());
  // The surface goes at the end of the frame, so one has to pass before current() is empty.
  app.step(1.0f / 30);
  EXPECT_EQ(NavSurface::current(), nullptr);
  EXPECT_FALSE(agent->setDestination({8, 5}, record));
  app.step(1.0f / 30);
  EXPECT_EQ(told, std::vector<bool>{false});
}

TEST_F(AgentOnMap, BrokenOutlinesGiveNoMesh) {
  surface->walkable = {test::box(0, 0, 0.1f, 0.1f)};
  // With no mesh to build the surface reports it and holds none, and the agent then finds no way
  // instead of failing in some other manner.
  EXPECT_FALSE(surface->build());
  EXPECT_FALSE(surface->mesh());
  EXPECT_FALSE(agent->setDestination({8, 5}, record));
}

TEST(NavPrefab, SurfaceAndAgentFromData) {
  Application app;
  // The wall stands from x 4 to 6 and reaches from below the field up to y 8, so the only way
  // across is the gap between 8 and 10.
  auto prefab = prefabs::parse("field.prefab", R"({
    "name": "Field",
    "components": [{"type": "NavSurface", "walkable": [[[0, 0], [10, 0], [10, 10], [0, 10]]],
                    "obstacles": [[[4, -1], [6, -1], [6, 8], [4, 8]]], "agentRadius": 0.2}],
    "children": [{"name": "wolf", "position": [1, 1],
                  "components": [{"type": "NavAgent", "maxSpeed": 4, "slowingDistance": 0}]}]
  })");
  ASSERT_TRUE(prefab);
  GameObject* field = instantiate(*prefab);
  ASSERT_TRUE(field);
  auto* agent = field->findChild("wolf")->getComponent<NavAgent>();
  ASSERT_TRUE(agent);
  EXPECT_EQ(agent->maxSpeed, 4);
  bool arrived = false;
  ASSERT_TRUE(agent->setDestination({9, 1}, [&](bool a) { arrived = a; }));
  float highest = 0;
  // At most 10 s, or 40 units at this speed. The way over the wall and down again is about 18.
  for (int i = 0; i < 300 && !arrived; ++i) {
    app.step(1.0f / 30);
    highest = std::max(highest, agent->transform().position().y);
  }
  EXPECT_TRUE(arrived);
  // The agent radius of 0.2 keeps the path off the wall, so it passes at about 8.2 and not along
  // the edge at 8.
  EXPECT_GT(highest, 8.1f);  // round the wall's free end, clear of it
}

}  // namespace
}  // namespace engine
