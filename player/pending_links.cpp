// Stand-in for the call the player record makes of the tutorial guide, whose own code is not
// written yet. It is weak: the real definition replaces it at link time without a word. It is
// reached only through a guide, which does not exist before its subsystem does. Delete this
// file once the guide's owner defines it.
#include "story/tutorial/teach_npc.hpp"

[[gnu::weak]] void teachNPC::teachCmp(teachIdx) {}
