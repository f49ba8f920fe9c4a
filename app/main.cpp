// The game program: a window on the desktop, or the headless runner for tests and scenarios.
#include <cstdio>
#include <string>
#include <vector>

#include "app/options.hpp"
#include "app/runner.hpp"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = game_app::parseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "%s\n%s", error.c_str(), game_app::usage().c_str());
    return 2;
  }
  if (options->help) {
    std::printf("%s", game_app::usage().c_str());
    for (auto& step : game_app::scriptStepUsages()) std::printf("  script step: %s\n", step.c_str());
    return 0;
  }
  return game_app::runGame(*options);
}
