// The world, the character, the roster and the tutorial guide as the saves meet them in a
// benchmark: away from home, nobody to tell.
#include "combat/player_logic.hpp"
#include "combat/teammate_manager.hpp"
#include "story/teach_npc.hpp"
#include "world/game_control.hpp"

bool GameControl::isInHome() { return false; }
void GameControl::InitGame() {}
void PlayerLogic::clearBuf() {}
void TeammateManager::saveTeammate() {}
void teachNPC::teachCmp(teachIdx) {}
