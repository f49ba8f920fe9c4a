#include "tests/player/world_fakes.hpp"

#include "combat/player_logic.hpp"
#include "combat/teammate_manager.hpp"
#include "story/teach_npc.hpp"

namespace world_fakes {

Calls& calls() {
  static Calls c;
  return c;
}

void reset() { calls() = Calls{}; }

}  // namespace world_fakes

using world_fakes::calls;

void PlayerLogic::clearBuf() { ++calls().debuffClears; }
void TeammateManager::saveTeammate() { ++calls().teammateSaves; }
void teachNPC::teachCmp(teachIdx tid) { calls().lessonsTold.push_back(tid); }
