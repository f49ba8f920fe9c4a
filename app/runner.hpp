#pragma once
#include <string>
#include <vector>

#include "app/options.hpp"

namespace game_app {

// Sets up the engine and the game, runs it (window or headless) and returns the exit code.
int runGame(const Options& options);
std::vector<std::string> scriptStepUsages();

}  // namespace game_app
