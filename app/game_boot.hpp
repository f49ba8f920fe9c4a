#pragma once
#include <string>

namespace game_app {

struct BootSettings {
  std::string timeServer;  // scheme and host of the server-date endpoint
  // "Scenes/Main" for play; an authoring scene runs in the Edit running mode.
  std::string scene = "Scenes/Main";
};

// Wires the game's parts together and loads the first scene; its main camera's wake starts
// the process (tables, preferences, server date) and the view manager opens the title screen
// (none in the Edit running mode).
// Returns the start-up error when the content pack could not be loaded, else "".
std::string bootGame(const BootSettings& settings);

}  // namespace game_app
