#pragma once
// The game's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game_app {

struct Options {
  bool headless = false;
  int frames = -1;  // headless: frames to run when there is no script (-1: until the script ends, else 600)
  float dt = 1.0f / 60.0f;
  std::string dataDir;
  std::string assetsDir;
  std::string script;
  std::string screenshot;
  std::string timeServer;
  double clockShift = 0;  // seconds the calendar clock is moved on (a later run comes back "later")
  std::optional<uint64_t> seed;  // where the game's random draws start (else somewhere new each run)
  bool logFrameRate = false;
  std::string author;      // "cinema" or "tasks": an authoring screen in the Edit running mode, no play
  std::string taskSource;  // where the task editor's export writes the task table's readable source
  bool help = false;
};

// Parses argv; on a bad command line returns nullopt and fills error.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
std::string usage();

}  // namespace game_app
