// The distance test every trigger runs: where inside ends, one call per crossing, and nothing
// until play runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component_registry.hpp"
#include "tests/world/maps/support/world_fixture.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/map_script.hpp"
#include "world/triggers/role_diatnce_event.hpp"

namespace {

// Notes each edge with the flag as the operation sees it.
class Probe : public RoleDiatnceEvent {
 public:
  std::vector<std::string> edges;
  // A question mark in the record means the flag did not yet agree with the edge when the
  // operation ran, so comparing with plain "in" and "out" also checks the order of the two.
  void OnAtived() override { edges.push_back(m_isActive ? "in" : "in?"); }
  void OnDisActive() override { edges.push_back(m_isActive ? "out?" : "out"); }
};

// Probes are created under the map's object, and the scene owns them: the returned pointer is good
// until the object is destroyed.
class DistanceEdges : public world_test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    map = makeMap();
  }
  Probe* probe(engine::Vec2 at, float radius) {
    engine::GameObject* o = engine::createGameObject("probe", map->gameObject());
    o->transform().setPosition(at);
    auto* p = o->addComponent<Probe>();
    p->m_activedDistance = radius;
    return p;
  }
  MapScript* map = nullptr;
};

struct EdgeCase {
  const char* what;
  float radius;
  // An offset from the probe, not a place in the world: the test adds it to the probe's position
  // of {10, 10}.
  engine::Vec2 player;
  bool inside;
};

TEST_F(DistanceEdges, InsideReachesExactlyTheRadius) {
  // The diagonal case is a 3-4-5 triangle: the distance is exactly 5, while the sum of the two
  // offsets would be 7. Radius 0 still has an inside, namely the point itself.
  const EdgeCase cases[] = {
      {"at the radius", 2, {2, 0}, true},
      {"just beyond", 2, {2.001f, 0}, false},
      {"diagonally at the radius", 5, {3, 4}, true},
      {"radius 0, on the trigger", 0, {0, 0}, true},
      {"radius 0, a hair away", 0, {0.001f, 0}, false},
  };
  for (const EdgeCase& c : cases) {
    Probe* p = probe({10, 10}, c.radius);
    movePlayer(engine::Vec2{10, 10} + c.player);
    frames(1);
    EXPECT_EQ(p->isActive(), c.inside) << c.what;
    EXPECT_EQ(p->edges, c.inside ? std::vector<std::string>{"in"} : std::vector<std::string>{}) << c.what;
    // The probe is removed and a frame run before the next case, so each case starts with an empty
    // record and a single probe.
    engine::destroy(p->gameObject());
    frames(1);
  }
}

TEST_F(DistanceEdges, OneEnterWhileInsideAndOneLeaveThenSilence) {
  Probe* p = probe({0, 0}, 1.5f);
  movePlayer({5, 0});
  frames(3);
  // The last position equals the radius of 1.5 and still counts as inside, so the four moves give
  // one "in" between them; 1.6 then gives the "out".
  for (float x : {1.4f, 1.0f, 0.0f, 1.5f}) {
    movePlayer({x, 0});
    frames(2);
  }
  movePlayer({1.6f, 0});
  frames(5);
  // The flag has changed before each operation runs.
  EXPECT_EQ(p->edges, (std::vector<std::string>{"in", "out"}));
}

TEST_F(DistanceEdges, NothingBeforePlayRunsAndTheFirstRunningFrameEnters) {
  Probe* p = probe({0, 0}, 1);
  movePlayer({0.5f, 0});
  // The player already stands within the radius, so what holds the edge back in these states is
  // the game state alone.
  for (Game_State state : {Game_State_none, Game_State_init}) {
    control->m_gameState = state;
    frames(3);
  }
  EXPECT_TRUE(p->edges.empty());
  control->m_gameState = Game_State_runing;
  frames(1);
  EXPECT_EQ(p->edges, std::vector<std::string>{"in"});
}

TEST_F(DistanceEdges, WithoutAMapLinkTheTriggerFindsTheMapAndMeasuresAFrameLater) {
  Probe* p = probe({0, 0}, 1);
  // Clearing the link makes the first frame go into finding the map; the distance is measured in
  // the second.
  p->m_mapLogic.reset();
  movePlayer({0, 0});
  frames(1);
  EXPECT_TRUE(p->edges.empty());
  EXPECT_EQ(p->m_mapLogic.get(), map);
  frames(1);
  EXPECT_EQ(p->edges, std::vector<std::string>{"in"});
}

TEST_F(DistanceEdges, WithoutAPlayerNothingIsInside) {
  // The radius of 1000 rules out distance as the reason for the silence: what is missing is the
  // player.
  Probe* p = probe({0, 0}, 1000);
  map->m_PlayerRole.reset();
  frames(2);
  EXPECT_TRUE(p->edges.empty());
}

}  // namespace
