// One frame of a busy field map at night in the rain: the shipped Jungle_03 with the player
// character on it, 50 monsters awake around the player (wolves, bandits, mutants, spiders:
// chasing, rushing, shooting, throwing bombs), 10 other characters walking their ways, 100
// distance triggers measuring the player, the darkness with the player's light and torches, and
// the rain with its splashes. Goal: under 2 ms of CPU a frame with the null renderer; the same
// frame drawn by the software renderer offscreen at 960 x 540 is stated beside it.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/weather_camera.hpp"
#include "combat/monsters/monster.hpp"
#include "combat/monsters/monster_ai.hpp"
#include "combat/player/player_logic.hpp"
#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/random.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/render/null_renderer.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/sdl_renderer.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/tiled/map_loader.hpp"
#include "engine/world_script/face_walk_direction.hpp"
#include "framework/clock/time_unit.hpp"
#include "framework/core/global.hpp"
#include "framework/services/audio_manager.hpp"
#include "player/player_data.hpp"
#include "world/control/game_control.hpp"
#include "world/light/light_manager.hpp"
#include "world/maps/map_script.hpp"
#include "world/triggers/role_diatnce_event.hpp"
#include "world/weather/weather_manager.hpp"
#include "world/weather/weather_unit.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kMonsters = 50;
constexpr int kWalkers = 10;
constexpr int kTriggers = 100;

// Walks its object to a new random point of the field whenever it arrives.
struct Wanderer : engine::Component {
  void update() override {
    auto* agent = gameObject()->getComponent<engine::NavAgent>();
    if (agent && !agent->hasPath()) agent->setDestination({engine::random::range(-20.0f, 20.0f), engine::random::range(-12.0f, 12.0f)});
  }
};

class BusyField {
 public:
  explicit BusyField(std::unique_ptr<engine::Renderer> renderer) {
    fs::create_directories(dir_);
    vorn::Global::setPaths(dir_.string(), dir_.string());
    vorn::Global::mCurSavePath = vorn::Global::mSavePath[0];
    engine::random::seed(3);
    PlayerData::resetRecord();
    PlayerData::m_Hp = PlayerData::m_curHp = 1e9f;  // the player outlives the benchmark
    if (!renderer) {
      auto quiet = std::make_unique<engine::NullRenderer>();
      quiet->setRecording(false);
      renderer = std::move(quiet);
    }
    app.addService<engine::RenderService>(std::move(renderer));
    engine::createGameObject("timeObject")->addComponent<TimeUnit>();
    TimeUnit::GameTime.AllTime = 22 * 3600;  // late evening: dark

    camera();
    auto* control = engine::createGameObject("GameControl")->addComponent<GameControl>();
    MapScript::clearCachedMapData();
    map_ = engine::tiled::loadMap("Prefabs/map/Jungle_03");
    if (!map_) return;
    auto* root = map_.root->getComponent<MapScript>();
    engine::GameObject* role = engine::instantiate("Prefabs/role");
    control->m_playerControl = role->getComponent<PlayerLogic>();
    control->m_mapScript = root;
    control->m_naili = 100;
    root->m_PlayerRole = role;
    control->m_gameState = Game_State_runing;
    people(role);
    app.step(1.0f / 60);
    night(role);
    // Into the standing rain, everyone awake and busy.
    for (int i = 0; i < 6 * 60; ++i) app.step(1.0f / 60);
  }
  ~BusyField() {
    LightManager::reset();
    AudioManager::m_defaultPlayer = nullptr;
    fs::remove_all(dir_);
  }
  explicit operator bool() const { return static_cast<bool>(map_); }
  int awake() {
    int n = 0;
    for (Monster* m : app.scene().findObjectsOfType<Monster>())
      if (m->m_ai && !m->m_ai->m_disActivebyDistance && m->m_ai->CurState() != MonsterAI_State_die) ++n;
    return n;
  }
  size_t drops() const { return weather_->m_yudiPawn->childCount(); }

  engine::Application app;

 private:
  void camera() { weather_ = bench_support::makeWeatherCamera(); }

  // The monsters round the player (within their wake radius), the walkers and the triggers.
  void people(engine::GameObject* role) {
    const engine::Vec2 at = role->transform().position();
    const char* kinds[] = {"Prefabs/monster/Wolf", "Prefabs/monster/Bandit", "Prefabs/monster/Mutant", "Prefabs/monster/Spider"};
    for (int i = 0; i < kMonsters; ++i) {
      engine::GameObject* m = engine::instantiate(kinds[i % 4], map_.root);
      const engine::Vec2 p = at + engine::Vec2{engine::random::range(-5.0f, 5.0f), engine::random::range(-4.0f, 4.0f)};
      m->transform().setPosition(p);
      auto* monster = m->getComponent<Monster>();
      monster->m_md->m_uuid = 1000 + i;
      monster->m_wanderArea = {p.x - 1.5f, p.y - 1.5f, 3, 3};
    }
    for (int i = 0; i < kWalkers; ++i) {
      engine::GameObject* walker = engine::createGameObject("villager", map_.root);
      walker->transform().setPosition({engine::random::range(-15.0f, 15.0f), engine::random::range(-10.0f, 10.0f)});
      auto* skin = walker->addComponent<engine::SkeletonAnimation>();
      skin->setSkeleton("Spine/villager/villager");
      skin->state().setAnimation(0, "walk", true);
      skin->sortingLayer = "role";
      walker->addComponent<engine::NavAgent>()->maxSpeed = 1.5f;
      walker->addComponent<engine::FaceWalkDirection>();
      walker->addComponent<Wanderer>();
    }
    for (int i = 0; i < kTriggers; ++i) {
      engine::GameObject* zone = engine::createGameObject("trigger", map_.root);
      zone->transform().setPosition({engine::random::range(-22.0f, 22.0f), engine::random::range(-13.0f, 13.0f)});
      zone->addComponent<RoleDiatnceEvent>()->m_activedDistance = 1.5f;
    }
  }

  void night(engine::GameObject* role) {
    LightManager::reset();
    LightManager::init();
    LightManager::setDarkEftByTime();
    LightManager::addLightPoing(role, 160);
    for (int i = 0; i < 6; ++i) {
      engine::GameObject* torch = engine::createGameObject("torch" + std::to_string(i), map_.root);
      torch->transform().setPosition({static_cast<float>(i % 3) * 4 - 4, static_cast<float>(i / 3) * 4 - 2});
      LightManager::addLightPoing(torch, 150);
    }
    WeatherUnit::WeatherInit();
    weather_->changeWeather("ran_");
  }

  fs::path dir_ = fs::temp_directory_path() / ("combat_bench_" + std::to_string(::getpid()));
  engine::tiled::LoadedMap map_;
  WeatherManager* weather_ = nullptr;
};

void runField(benchmark::State& state, std::unique_ptr<engine::Renderer> renderer) {
  BusyField field(std::move(renderer));
  if (!field) {
    state.SkipWithError("the map did not load");
    return;
  }
  for (auto _ : state) field.app.step(1.0f / 60);
  state.counters["awake"] = field.awake();
  state.counters["drops"] = static_cast<double>(field.drops());
}

void BusyFieldNightRainNullRenderer(benchmark::State& state) { runField(state, nullptr); }
void BusyFieldNightRainSoftwareRenderer(benchmark::State& state) { runField(state, engine::SdlRenderer::createOffscreen()); }

BENCHMARK(BusyFieldNightRainNullRenderer)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->MinTime(2);
BENCHMARK(BusyFieldNightRainSoftwareRenderer)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->MinTime(2);

}  // namespace
