// Ending every debuff of the character, alone in its file: the player record calls it at
// death, and the record's tests count those calls with a fake of their own.
#include "combat/debuff/debuff_logic.hpp"
#include "combat/player/player_logic.hpp"
#include "engine/core/game_object.hpp"

void PlayerLogic::clearBuf() {
  for (DebuffLogic* d : gameObject()->getComponents<DebuffLogic>()) d->resetDelta(0, 0);
}
