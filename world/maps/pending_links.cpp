// Stand-in for the call the map root makes of the companion roster, whose own code is not
// written yet. It is weak: the real definition replaces it at link time, and so do the tests'
// fakes. Delete this file once the roster defines it.
#include "combat/teammates/teammate_manager.hpp"

// The companion roster (companions): no roster, no companion.
[[gnu::weak]] engine::GameObject* TeammateManager::getNearestTeammateToTaregt(engine::Vec2) { return nullptr; }
