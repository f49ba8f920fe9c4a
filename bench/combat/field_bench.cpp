// One frame of a busy field map: 50 monsters awake around the player (wolves, bandits,
// mutants, spiders: chasing, rushing, shooting, throwing bombs), 10 other characters walking
// their ways, 100 trigger zones, and the night's darkness with a light round the player. Run
// with the null renderer (the CPU of the game itself) and with the software renderer drawing
// every frame offscreen at 960 x 540.
#include <benchmark/benchmark.h>

#include <memory>

#include "combat/player/player_logic.hpp"
#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/nav/nav_surface.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/physics_listener.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/sdl_renderer.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/darkness_overlay.hpp"
#include "engine/world_script/face_walk_direction.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/common/game_data.hpp"
#include "player/player_data.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/map_script.hpp"

namespace {

using vorn::Common::GameData;

struct TriggerCount : engine::Component, engine::PhysicsListener {
  int calls = 0;
  void onTriggerEnter2D(engine::Collider2D&) override { ++calls; }
  void onTriggerExit2D(engine::Collider2D&) override { ++calls; }
};

// Walks its object to a new random point whenever it arrives.
struct Wanderer : engine::Component {
  void update() override {
    auto* agent = gameObject()->getComponent<engine::NavAgent>();
    if (agent && !agent->hasPath()) agent->setDestination({engine::random::range(-25.0f, 25.0f), engine::random::range(-25.0f, 25.0f)});
  }
};

void buildField() {
  for (const std::string* name : {&GameData::BROADCAST_PlayerDataChanged, &GameData::BROADCAST_UIMessage,
                                  &GameData::BROADCAST_AttackEvent, &GameData::BROADCAST_CameraShake})
    vorn::BroadcastCenter::registerBroadcast(*name);
  engine::random::seed(3);
  PlayerData::resetRecord();
  PlayerData::m_Hp = 1e9f;  // the player outlives the benchmark
  PlayerData::m_curHp = 1e9f;

  auto* camera = engine::createGameObject("Main Camera");
  camera->setTag("MainCamera");
  camera->addComponent<engine::Camera>()->orthographicSize = 2.7f;
  auto* night = camera->addComponent<engine::DarknessOverlay>();
  night->color = {0.02f, 0.03f, 0.08f, 0.7f};

  auto* control = engine::createGameObject("control")->addComponent<GameControl>();
  GameControl::s_Instance(control);
  control->m_naili = 100;
  engine::GameObject* field = engine::createGameObject("map");
  auto* surface = field->addComponent<engine::NavSurface>();
  surface->walkable = {{{-30, -30}, {30, -30}, {30, 30}, {-30, 30}}};
  for (int i = 0; i < 12; ++i) {
    const float x = -24.0f + 9 * static_cast<float>(i % 6), y = i < 6 ? -12.0f : 12.0f;
    surface->obstacles.push_back({{x, y}, {x + 2, y}, {x + 2, y + 2}, {x, y + 2}});
  }
  surface->build();
  auto* map = field->addComponent<MapScript>();
  control->m_mapScript = map;

  engine::GameObject* role = engine::instantiate("Prefabs/role");
  control->m_playerControl = role->getComponent<PlayerLogic>();
  map->m_PlayerRole = role;
  night->holes.push_back({{}, role, 160});

  const char* kinds[] = {"Prefabs/monster/Wolf", "Prefabs/monster/Bandit", "Prefabs/monster/Mutant", "Prefabs/monster/Spider"};
  for (int i = 0; i < 50; ++i) {
    const engine::Vec2 at{engine::random::range(-6.0f, 6.0f), engine::random::range(-5.0f, 5.0f)};
    engine::GameObject* m = engine::instantiate(kinds[i % 4], field);
    m->transform().setPosition(at);
  }
  for (int i = 0; i < 10; ++i) {
    auto* walker = engine::createGameObject("villager", field);
    walker->transform().setPosition({engine::random::range(-20.0f, 20.0f), engine::random::range(-20.0f, 20.0f)});
    auto* skin = walker->addComponent<engine::SkeletonAnimation>();
    skin->setSkeleton("Spine/villager/villager");
    skin->state().setAnimation(0, "walk", true);
    skin->sortingLayer = "role";
    walker->addComponent<engine::NavAgent>()->maxSpeed = 1.5f;
    walker->addComponent<engine::FaceWalkDirection>();
    walker->addComponent<Wanderer>();
  }
  for (int i = 0; i < 100; ++i) {
    auto* zone = engine::createGameObject("trigger", field);
    zone->transform().setPosition({engine::random::range(-28.0f, 28.0f), engine::random::range(-28.0f, 28.0f)});
    auto* c = zone->addComponent<engine::CircleCollider2D>();
    c->setRadius(1.2f);
    c->setIsTrigger(true);
    zone->addComponent<TriggerCount>();
  }
}

void runField(benchmark::State& state, std::unique_ptr<engine::Renderer> renderer) {
  engine::Application app;
  app.addService<engine::RenderService>(std::move(renderer));
  buildField();
  for (int i = 0; i < 120; ++i) app.step(1.0f / 60);  // everyone awake and busy
  for (auto _ : state) app.step(1.0f / 60);
}

void FieldFrameNullRenderer(benchmark::State& state) { runField(state, nullptr); }
void FieldFrameSoftwareRenderer(benchmark::State& state) { runField(state, engine::SdlRenderer::createOffscreen()); }

BENCHMARK(FieldFrameNullRenderer)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(FieldFrameSoftwareRenderer)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
