#pragma once
#include <string>

namespace game_app {

struct BootSettings {
  std::string timeServer;  // scheme and host of the server-date endpoint
};

// Wires the game's parts together and loads the first scene; its main camera's wake starts
// the process (tables, preferences, server date) and the view manager opens the title screen.
// Returns the start-up error when the content pack could not be loaded, else "".
std::string bootGame(const BootSettings& settings);

}  // namespace game_app
