#include "tests/player/world_fakes.hpp"

#include "combat/player/player_logic.hpp"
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
void PlayerLogic::clearBuf() { ++calls().debuffClears; }
void TeammateManager::saveTeammate() { ++calls().teammateSaves; }
void teachNPC::teachCmp(teachIdx tid) { calls().lessonsTold.push_back(tid); }
