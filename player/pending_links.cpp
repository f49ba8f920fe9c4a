// Stand-ins for the calls the player record makes of the companion roster and the tutorial
// guide, whose own code is not written yet. They are weak: the real definitions replace them at
// link time without a word. The guide's is reached only through a guide that does not exist
// before its subsystem does; the roster's save: with no roster there is no companion to save.
// Delete this file once both are defined by their owners.
#include "combat/teammate_manager.hpp"
#include "story/teach_npc.hpp"

[[gnu::weak]] void TeammateManager::saveTeammate() {}
[[gnu::weak]] void teachNPC::teachCmp(teachIdx) {}
