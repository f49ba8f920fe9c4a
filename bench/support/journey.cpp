/*
 * Builds a save slot, camera, player and game controller in code, then changes maps on request.
 * The constructor writes the state files into the slot and unlocks both maps before the controller
 * exists; travel() picks the target from a counter and steps the application twice. The save paths
 * and the player record are static, so they are shared with other code in the process.
 */
#include "bench/support/journey.hpp"

#include <unistd.h>

#include <iterator>
#include <memory>
#include <string>

#include "combat/player/player_logic.hpp"
#include "engine/core/game_object.hpp"
#include "engine/nav/nav_surface.hpp"
#include "engine/world/camera.hpp"
#include "framework/core/global.hpp"
#include "player/player_data.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/map_data.hpp"
#include "world/maps/map_script.hpp"
#include "world/maps/map_state_file.hpp"

namespace bench_support {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMaps[] = {"Prefabs/map/Jungle_03", "Prefabs/map/Jungle_04"};

void writeStates() {
  for (const char* name : {"Jungle_03.dat", "Jungle_04.dat"}) {
    MapData state;
    // The flag is true for i = 0, 3, ... 39, which is 14 of the 40 monsters.
    for (int i = 0; i < 40; ++i)
      state.m_monsterData.push_back(std::make_shared<MonsterData>(MonsterData{i, 60, i % 3 == 0, 1.7e9}));
    for (int i = 0; i < 60; ++i)
      state.m_CollectData.push_back(std::make_shared<CollectData>(CollectData{1.7e9, 1e9f, 0, i % 2 == 0, -1, -1, 100 + i}));
    MapStateFile::save(fs::path(vorn::Global::mCurSavePath) / name, state);
  }
}

}  // namespace

// The process id in the folder name keeps two runs at the same time out of each other's slots.
Journeys::Journeys() : root_(fs::temp_directory_path() / ("journeys_" + std::to_string(::getpid()))) {
  fs::create_directories(root_);
  vorn::Global::setPaths(root_.string(), root_.string());
  // The slot must be chosen before writeStates(), which saves below mCurSavePath.
  vorn::Global::mCurSavePath = vorn::Global::mSavePath[0];
  writeStates();
  PlayerData::resetRecord();
  PlayerData::m_curUnlockMap.assign(std::begin(kMaps), std::end(kMaps));
  auto* camera = engine::createGameObject("Main Camera");
  camera->setTag("MainCamera");
  camera->addComponent<engine::Camera>()->orthographicSize = 2.7f;
  control_ = engine::createGameObject("GameControl")->addComponent<GameControl>();
  control_->m_playerControl = engine::createGameObject("role")->addComponent<PlayerLogic>();
  control_->m_minLoadTime = 0;
  app.step(1.0f / 60);
  control_->m_gameState = Game_State_runing;
}

// The error_code overload is used so that a failed removal does not throw out of the destructor.
Journeys::~Journeys() {
  PlayerData::resetRecord();
  std::error_code ec;
  fs::remove_all(root_, ec);
}

bool Journeys::travel(const std::function<void()>& drawn) {
  // A journey as often as not finds the state in its file: a new run of the game.
  MapScript::clearCachedMapData();
  // The first call goes to Jungle_03, the second to Jungle_04, the third to Jungle_03 again.
  control_->setNextMap(kMaps[journey_++ % 2], 0, false, false);
  control_->toNextMap();
  for (int frame = 0; frame < 2; ++frame) {  // the old map goes and the new one comes in; its first frame
    app.step(1.0f / 60);
    if (drawn) drawn();
  }
  return control_->m_mapScript && !control_->m_loading;
}

// Gives 0 when there is no map script, no NavSurface on its object or no mesh yet.
int Journeys::meshPolygons() const {
  auto* ground = control_->m_mapScript ? control_->m_mapScript->gameObject()->getComponent<engine::NavSurface>() : nullptr;
  return ground && ground->mesh() ? ground->mesh()->polygonCount() : 0;
}

}  // namespace bench_support
