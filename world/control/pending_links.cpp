// Stand-ins for the operations of the game controller whose own files are not written yet, so
// that everything links meanwhile. Each is weak: the real definition replaces it at link time.
// Each says once that it is not written yet and who writes it. Whoever defines an operation
// deletes its line here; the file goes when nothing is left.
#include <set>
#include <string>

#include "engine/core/log.hpp"
#include "world/control/game_control.hpp"

namespace {

void pending(const char* operation, const char* owner) {
  static std::set<std::string> told;
  if (told.insert(operation).second)
    engine::log::warning(operation, ": not written yet (", owner, ")");
}

}  // namespace

// Collecting and fishing, the per-frame rules, shop grants and weapon upkeep.
[[gnu::weak]] void GameControl::clearPlayerBuf(Debuff_type) { pending("GameControl.clearPlayerBuf", "collect"); }
[[gnu::weak]] void GameControl::changeWeatherAudio() { pending("GameControl.changeWeatherAudio", "collect"); }
