// Ten companions following the player round the rocks of a field, each taking a new path every
// half second, against the same field with the player alone: the difference is what following
// costs a frame. Null renderer: the CPU of the game itself.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "combat/player/player_logic.hpp"
#include "combat/teammates/teammate_logic.hpp"
#include "combat/teammates/teammate_manager.hpp"
#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/random.hpp"
#include "engine/nav/nav_surface.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "player/player_data.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/map_script.hpp"

namespace {

using vorn::Common::GameData;

constexpr const char* kCompanion = R"({
  "name": "Companion",
  "components": [
    {"type": "NavAgent", "maxSpeed": 5, "slowingDistance": 0},
    {"type": "TeammateData", "m_baseHp": 100, "m_basePower": 80, "m_attackDelta": 0.8, "m_attackDistance": 1.2},
    {"type": "TeammateLogic", "m_spineAnimation": "skin", "mBattleSatte": 0}
  ],
  "children": [
    {"name": "skin", "components": [{"type": "SkeletonAnimation", "skeletonData": "Spine/teammate_brawler/teammate_brawler",
                                      "animationName": "standby", "sortingLayer": "role"}]}
  ]
})";

struct Field {
  engine::GameObject* role = nullptr;
  float angle = 0;
  std::vector<TeammateLogic*> companions;

  explicit Field(int count) {
    for (const std::string* name : {&GameData::BROADCAST_PlayerDataChanged, &GameData::BROADCAST_UIMessage,
                                    &GameData::BROADCAST_AttackEvent, &GameData::BROADCAST_CameraShake})
      vorn::BroadcastCenter::registerBroadcast(*name);
    engine::random::seed(5);
    PlayerData::resetRecord();
    auto* control = engine::createGameObject("control")->addComponent<GameControl>();
    GameControl::s_Instance(control);
    engine::GameObject* ground = engine::createGameObject("map");
    auto* surface = ground->addComponent<engine::NavSurface>();
    surface->walkable = {{{-30, -30}, {30, -30}, {30, 30}, {-30, 30}}};
    // A ring of rocks the player walks round, so that the ways bend.
    for (int i = 0; i < 16; ++i) {
      const float a = static_cast<float>(i) * 0.3927f;
      const float x = 8 * std::cos(a), y = 8 * std::sin(a);
      surface->obstacles.push_back({{x - 0.6f, y - 0.6f}, {x + 0.6f, y - 0.6f}, {x + 0.6f, y + 0.6f}, {x - 0.6f, y + 0.6f}});
    }
    surface->build();
    auto* map = ground->addComponent<MapScript>();
    control->m_mapScript = map;
    role = engine::instantiate("Prefabs/role");
    control->m_playerControl = role->getComponent<PlayerLogic>();
    map->m_PlayerRole = role;
    walk();
    TeammateManager::clearRoster();
    const auto prefab = engine::prefabs::parse("bench companion", kCompanion);
    for (int i = 0; i < count; ++i) {
      engine::GameObject* obj = engine::instantiate(*prefab);
      obj->transform().setPosition(role->transform().position() + engine::Vec2{static_cast<float>(i % 4) - 2, -1.5f});
      auto* tl = obj->getComponent<TeammateLogic>();
      tl->m_follower = role;
      tl->m_active = true;
      TeammateManager::addDynamicTeammate(tl, "Bench.dat");
      companions.push_back(tl);
    }
  }

  // Round the ring of rocks at a brisk walk, crossing it now and then.
  void walk() {
    angle += 2.2f / 60 / 10;
    const float r = 10 + 4 * std::sin(angle * 3);
    role->transform().setPosition({r * std::cos(angle), r * std::sin(angle)});
  }
};

void following(benchmark::State& state, int companions) {
  engine::Application app;
  Field field(companions);
  for (int i = 0; i < 120; ++i) {  // everyone started and on the way
    field.walk();
    app.step(1.0f / 60);
  }
  int paths = 0;
  float lag = 0;
  std::vector<engine::Vec2> ways(field.companions.size());
  for (auto _ : state) {
    field.walk();
    app.step(1.0f / 60);
    for (std::size_t i = 0; i < ways.size(); ++i) {
      TeammateLogic* tl = field.companions[i];
      if (tl->mFollowerDestion != ways[i]) ++paths;
      ways[i] = tl->mFollowerDestion;
      lag += tl->distanceToFollower();
    }
  }
  // Proof that they follow: paths a companion takes a second, and how far it lags its spot.
  if (companions > 0) {
    const double frames = static_cast<double>(state.iterations()) * companions;
    state.counters["paths_per_s"] = paths / frames * 60;
    state.counters["lag"] = lag / frames;
  }
}

void PlayerAloneFrame(benchmark::State& state) { following(state, 0); }
void TenCompanionsFollowingFrame(benchmark::State& state) { following(state, 10); }

BENCHMARK(PlayerAloneFrame)->Unit(benchmark::kMicrosecond)->MinTime(2);
BENCHMARK(TenCompanionsFollowingFrame)->Unit(benchmark::kMicrosecond)->MinTime(2);

}  // namespace
