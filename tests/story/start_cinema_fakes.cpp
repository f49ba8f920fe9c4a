#include "tests/story/start_cinema_fakes.hpp"

#include <string_view>

#include "combat/player_logic.hpp"
#include "engine/core/log.hpp"

namespace start_cinema_fakes {

Calls& calls() {
  static Calls c;
  return c;
}

namespace {
// The game controller is the real one: its start of play says so as its first loading step.
[[maybe_unused]] const int g_playStarts = engine::log::addSink([](engine::LogLevel, std::string_view line) {
  if (line == "start load player") ++calls().initGames;
});
}  // namespace

}  // namespace start_cinema_fakes

using start_cinema_fakes::calls;

void PlayerLogic::disableBag() { ++calls().bagsHidden; }
