// The preferences file "prefs.json" in the data directory, as a start-up reads it: every key
// the game keeps there, read as each kind. A value that reads must survive a save and a new
// start unchanged, and a changed value must not disturb the others.
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/core/paths.hpp"
#include "engine/core/preferences.hpp"
#include "fuzz/fuzz_target.hpp"

namespace {

namespace prefs = engine::preferences;

constexpr std::array<const char*, 7> kKeys{"adsLimit",       "dailySignNum",  "dailySignRound", "getDailyReward",
                                           "dailyRewardIds", "lastGetDailySignTime", "musicVolume"};

// What the game would see of every key, as one text.
std::string everything() {
  std::string out;
  for (const char* key : kKeys)
    out += std::string(key) + "=" + std::to_string(prefs::getInt(key, -7)) + "/" + std::to_string(prefs::getFloat(key, -7.5f)) +
           "/" + prefs::getString(key, "-") + ";";
  return out;
}

// Memory, where there is a memory file system: every input is saved, and a save waits for the
// disk to flush.
std::filesystem::path scratch() {
  std::error_code ec;
  return std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
}

// A data directory of the process's own, gone when the process ends.
struct DataDir {
  std::filesystem::path path = scratch() / ("harrowdeep-fuzz-prefs-" + std::to_string(getpid()));
  DataDir() {
    std::filesystem::create_directories(path);
    engine::paths::setDataDir(path);
  }
  ~DataDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

const std::filesystem::path& dataDir() {
  static const DataDir dir;
  return dir.path;
}

}  // namespace

FUZZ_TARGET(preferences) {
  const std::filesystem::path file = dataDir() / "prefs.json";
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(input.data()),
                                                               static_cast<std::streamsize>(input.size()));
  prefs::reload();
  const std::string before = everything();

  prefs::setInt("fuzzedMark", 1);
  fuzz::check(prefs::save(), "the preferences do not save");
  prefs::reload();
  fuzz::check(everything() == before, "a save and a new start change what the file held:", before);
  fuzz::check(prefs::getInt("fuzzedMark") == 1, "the value set before the save is gone");
}
