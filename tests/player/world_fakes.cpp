#include "tests/player/world_fakes.hpp"

#include "combat/player_logic.hpp"
#include "combat/teammate_manager.hpp"
#include "story/teach_npc.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/map_script.hpp"

namespace world_fakes {

Calls& calls() {
  static Calls c;
  return c;
}

void reset() { calls() = Calls{}; }

}  // namespace world_fakes

using world_fakes::calls;

bool GameControl::isInHome() { return calls().inHome; }
void GameControl::InitGame() { ++calls().initGames; }
// The rest of the controller's steps, so that one exists without the world: only the
// single-instance bookkeeping is real.
void GameControl::awake() { Singleton::awake(); }
void GameControl::start() {}
void GameControl::onDestroy() { Singleton::onDestroy(); }
void GameControl::update() {}
bool GameControl::GoodRepEnable(const vorn::Common::CinemaFrame&) { return false; }
bool GameControl::BadRepEnable(const vorn::Common::CinemaFrame&) { return false; }
bool GameControl::ItemEnable(const vorn::Common::CinemaFrame&) { return false; }
bool GameControl::teammateEnable(int) { return true; }
// A map root that does nothing of its own: the tests only hang children on it.
void MapScript::awake() {}
void MapScript::start() {}
void MapScript::onDestroy() {}
void PlayerLogic::clearBuf() { ++calls().debuffClears; }
void TeammateManager::saveTeammate() { ++calls().teammateSaves; }
void teachNPC::teachCmp(teachIdx tid) { calls().lessonsTold.push_back(tid); }
