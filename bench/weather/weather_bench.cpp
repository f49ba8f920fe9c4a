// A night frame on a field map: the map's own work, and on top of it the darkness with nine
// light holes, the night's fade and the rain with its splashes. Goal: the darkness, the lights
// and the weather together under 0.5 ms of CPU a frame (the difference between the two
// benchmarks; software rendering aside: the frame draws into the null renderer).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/weather_camera.hpp"
#include "combat/player/player_logic.hpp"
#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/null_renderer.hpp"
#include "engine/render/render_service.hpp"
#include "engine/tiled/map_loader.hpp"
#include "framework/clock/time_unit.hpp"
#include "framework/core/global.hpp"
#include "framework/services/audio_manager.hpp"
#include "world/control/game_control.hpp"
#include "world/light/light_manager.hpp"
#include "world/maps/map_script.hpp"
#include "world/weather/weather_manager.hpp"
#include "world/weather/weather_unit.hpp"

namespace {

namespace fs = std::filesystem;

struct Slot {
  fs::path root = fs::temp_directory_path() / ("weather_bench_" + std::to_string(::getpid()));
  Slot() {
    fs::create_directories(root);
    vorn::Global::setPaths(root.string(), root.string());
    vorn::Global::mCurSavePath = vorn::Global::mSavePath[0];
  }
  ~Slot() { fs::remove_all(root); }
};

// The scene as the game has it: the clock, the controller running, a field map with the player
// on it, the camera with the darkness, the weather's picture; with or without the night's work.
class Night {
 public:
  explicit Night(bool dark) {
    auto renderer = std::make_unique<engine::NullRenderer>();
    renderer->setRecording(false);
    app.addService<engine::RenderService>(std::move(renderer));
    engine::createGameObject("timeObject")->addComponent<TimeUnit>();
    TimeUnit::GameTime.AllTime = (dark ? 20 : 12) * 3600;
    auto* control = engine::createGameObject("GameControl")->addComponent<GameControl>();
    control->m_gameState = Game_State_runing;
    MapScript::clearCachedMapData();
    map = engine::tiled::loadMap("Prefabs/map/Seaside_01");
    engine::GameObject* player = engine::createGameObject("role");
    player->setTag("Player");
    player->transform().setPosition({0, 0});
    control->m_playerControl = player->addComponent<PlayerLogic>();
    if (auto* root = map.root ? map.root->getComponent<MapScript>() : nullptr) root->m_PlayerRole = player;

    weather = bench_support::makeWeatherCamera();
    app.step(1.0f / 60);

    if (!dark) return;
    LightManager::reset();
    LightManager::init();
    LightManager::setDarkEftByTime();
    for (int i = 0; i < 9; ++i) {
      engine::GameObject* torch = engine::createGameObject("torch" + std::to_string(i), map.root);
      torch->transform().setPosition({static_cast<float>(i % 3) * 3 - 3, static_cast<float>(i / 3) * 2 - 2});
      LightManager::addLightPoing(torch, 150);
    }
    WeatherUnit::WeatherInit();
    weather->changeWeather("ran_");
    // Into the standing rain, with its splashes out.
    for (int i = 0; i < 6 * 60; ++i) app.step(1.0f / 60);
  }
  ~Night() {
    LightManager::reset();
    AudioManager::m_defaultPlayer = nullptr;
  }

  engine::Application app;
  Slot slot;
  engine::tiled::LoadedMap map;
  WeatherManager* weather = nullptr;
};

void frames(benchmark::State& state, bool dark) {
  Night night(dark);
  if (!night.map) {
    state.SkipWithError("the map did not load");
    return;
  }
  for (auto _ : state) night.app.step(1.0f / 60);
  state.counters["drops"] = static_cast<double>(night.weather->m_yudiPawn->childCount());
}

void FieldMapFrameByDay(benchmark::State& state) { frames(state, false); }
BENCHMARK(FieldMapFrameByDay)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void FieldMapNightFrameNineLightsAndRain(benchmark::State& state) { frames(state, true); }
BENCHMARK(FieldMapNightFrameNineLightsAndRain)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace
