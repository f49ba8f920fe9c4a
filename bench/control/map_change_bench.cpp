// The game controller's side of a map change: leaving a field map for another behind the cover
// (the old map destroyed, the new one built from its Tiled file with its state read from the
// slot and its walkable mesh built, the player put at the entry, the arrival rules, the first
// frame of the new map). The cover's least time is set to nothing so that only the work is
// measured. Goal: a journey under 50 ms of CPU.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "combat/player/player_logic.hpp"
#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/nav/nav_surface.hpp"
#include "engine/world/camera.hpp"
#include "framework/core/global.hpp"
#include "player/player_data.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/map_data.hpp"
#include "world/maps/map_script.hpp"
#include "world/maps/map_state_file.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* kMaps[] = {"Prefabs/map/Jungle_03", "Prefabs/map/Jungle_04"};

// A slot of its own in a temporary directory, with a state file for each map.
struct Slot {
  fs::path root = fs::temp_directory_path() / ("control_bench_" + std::to_string(::getpid()));
  Slot() {
    fs::create_directories(root);
    vorn::Global::setPaths(root.string(), root.string());
    vorn::Global::mCurSavePath = vorn::Global::mSavePath[0];
    for (const char* name : {"Jungle_03.dat", "Jungle_04.dat"}) {
      MapData state;
      for (int i = 0; i < 40; ++i)
        state.m_monsterData.push_back(std::make_shared<MonsterData>(MonsterData{i, 60, i % 3 == 0, 1.7e9}));
      for (int i = 0; i < 60; ++i)
        state.m_CollectData.push_back(
            std::make_shared<CollectData>(CollectData{1.7e9, 1e9f, 0, i % 2 == 0, -1, -1, 100 + i}));
      MapStateFile::save(fs::path(vorn::Global::mCurSavePath) / name, state);
    }
  }
  ~Slot() { fs::remove_all(root); }
};

void JourneyBetweenFieldMaps(benchmark::State& state) {
  engine::Application app;
  Slot slot;
  PlayerData::resetRecord();
  PlayerData::m_curUnlockMap.assign(std::begin(kMaps), std::end(kMaps));
  auto* camera = engine::createGameObject("Main Camera");
  camera->setTag("MainCamera");
  camera->addComponent<engine::Camera>()->orthographicSize = 2.7f;
  auto* control = engine::createGameObject("GameControl")->addComponent<GameControl>();
  control->m_playerControl = engine::createGameObject("role")->addComponent<PlayerLogic>();
  control->m_minLoadTime = 0;
  app.step(1.0f / 60);
  control->m_gameState = Game_State_runing;
  int journey = 0, polygons = 0;
  for (auto _ : state) {
    // A journey as often as not finds the state in its file: a new run of the game.
    MapScript::clearCachedMapData();
    control->setNextMap(kMaps[journey++ % 2], 0, false, false);
    control->toNextMap();
    app.step(1.0f / 60);  // the old map goes, the new one comes in and the cover lifts
    app.step(1.0f / 60);  // the new map's first frame
    if (!control->m_mapScript || control->m_loading) {
      state.SkipWithError("the journey did not end");
      return;
    }
    auto* ground = control->m_mapScript->gameObject()->getComponent<engine::NavSurface>();
    polygons = ground && ground->mesh() ? ground->mesh()->polygonCount() : 0;
  }
  state.counters["mesh_polygons"] = polygons;
  PlayerData::resetRecord();
}
BENCHMARK(JourneyBetweenFieldMaps)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
