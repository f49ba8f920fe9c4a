#include "tests/player/world_fakes.hpp"

#include "combat/player_logic.hpp"
#include "combat/teammate_manager.hpp"
#include "story/teach_npc.hpp"
#include "world/control/game_control.hpp"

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
void PlayerLogic::clearBuf() { ++calls().debuffClears; }
void TeammateManager::saveTeammate() { ++calls().teammateSaves; }
void teachNPC::teachCmp(teachIdx tid) { calls().lessonsTold.push_back(tid); }
