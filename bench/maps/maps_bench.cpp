// The map side of play's costs: a map change (the old map gone, a field map built from its Tiled
// file, its state read from the slot, its walkable mesh built, its first frame), and a frame of a
// map with 100 distance triggers. Goals: a change under 50 ms, the triggers under 0.1 ms a frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/scene.hpp"
#include "engine/nav/nav_surface.hpp"
#include "engine/tiled/map_loader.hpp"
#include "framework/core/global.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/map_script.hpp"
#include "world/maps/map_state_file.hpp"
#include "world/triggers/role_diatnce_event.hpp"

namespace {

namespace fs = std::filesystem;

// A slot of its own in a temporary directory, holding a state file for the map.
struct Slot {
  fs::path root = fs::temp_directory_path() / ("maps_bench_" + std::to_string(::getpid()));
  Slot() {
    fs::create_directories(root);
    vorn::Global::setPaths(root.string(), root.string());
    vorn::Global::mCurSavePath = vorn::Global::mSavePath[0];
  }
  ~Slot() { fs::remove_all(root); }
  void writeState(const std::string& fileName) {
    MapData state;
    for (int i = 0; i < 40; ++i) state.m_monsterData.push_back(std::make_shared<MonsterData>(MonsterData{i, 60, i % 3 == 0, 1.7e9}));
    for (int i = 0; i < 60; ++i) state.m_CollectData.push_back(std::make_shared<CollectData>(CollectData{1.7e9, 1e9f, 0, i % 2 == 0, -1, -1, 100 + i}));
    state.m_unenableCinemaTriggerIdxs = std::vector<int>{1, 2, 3};
    MapStateFile::save(fs::path(vorn::Global::mCurSavePath) / fileName, state);
  }
};

void MapChange(benchmark::State& state) {
  engine::Application app;
  Slot slot;
  slot.writeState("Jungle_03.dat");
  engine::GameObject* current = nullptr;
  int polygons = 0;
  for (auto _ : state) {
    if (current) engine::destroy(current);
    // A new run of the game, as often as not: the state comes from the file.
    MapScript::clearCachedMapData();
    engine::tiled::LoadedMap map = engine::tiled::loadMap("Prefabs/map/Jungle_03");
    if (!map) {
      state.SkipWithError("the map did not load");
      return;
    }
    auto* ground = map.root->getComponent<engine::NavSurface>();
    polygons = ground && ground->mesh() ? ground->mesh()->polygonCount() : 0;
    app.step(1.0f / 60);
    current = map.root;
  }
  state.counters["mesh_polygons"] = polygons;
}
BENCHMARK(MapChange)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void HundredDistanceTriggers(benchmark::State& state) {
  engine::Application app;
  Slot slot;
  auto* control = engine::createGameObject("control")->addComponent<GameControl>();
  control->m_gameState = Game_State_runing;
  engine::GameObject* player = engine::createGameObject("role");
  auto* map = engine::createGameObject("map")->addComponent<MapScript>();
  map->m_PlayerRole = player;
  for (int i = 0; i < 100; ++i) {
    engine::GameObject* o = engine::createGameObject("trigger", map->gameObject());
    o->transform().setPosition({static_cast<float>(i % 10) * 3, static_cast<float>(i / 10) * 3});
    o->addComponent<RoleDiatnceEvent>()->m_activedDistance = 1.2f;
  }
  app.step(1.0f / 60);  // every trigger started
  engine::Scene& scene = engine::Scene::current();
  float x = 0;
  for (auto _ : state) {
    // The player walks across the field, so triggers go in and out.
    x = x > 30 ? 0 : x + 0.05f;
    player->transform().setPosition({x, x * 0.9f});
    scene.update();
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(HundredDistanceTriggers)->Unit(benchmark::kMicrosecond);

}  // namespace
