// Stand-ins for the calls combat makes of the tutorial guide, whose own code is not written
// yet. They are weak: the real definitions replace them at link time, and so do the tests'
// fakes. Each is reached only through an object that does not exist before its owner's code
// does. Delete this file once the owners define them all.
#include "engine/core/log.hpp"
#include "story/tutorial/teach_npc.hpp"

// Owner: the tutorial guide (story).
[[gnu::weak]] void teachNPC::attackedPlaySuccess() { engine::log::error("teachNPC.attackedPlaySuccess: not written yet"); }
