// Stand-ins for what the story calls of the world, the HUD and the player character before
// their owners' code lands. They are weak: the real definitions replace them at link time, and
// so do the tests' fakes. Each logs that it is not written yet and answers the harmless "no".
// Delete each one once its owner defines it (the owner is named beside it).
#include "engine/core/log.hpp"
#include "story/teach_npc.hpp"

namespace {
void notYet(const char* what) { engine::log::warning(what, ": not written yet"); }
}  // namespace

// The tutorial guide (nobody's yet).
[[gnu::weak]] void teachNPC::openTeachEndCinema() { notYet("teachNPC.openTeachEndCinema"); }
