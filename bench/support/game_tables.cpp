/*
 * Points the engine's data folder at a named temporary folder and its assets at the source tree,
 * then runs the game loader; the paths and the clock hook are set first because initData comes
 * last.
 */
#include "bench/support/game_tables.hpp"

#include <filesystem>

#include "engine/core/paths.hpp"
#include "framework/clock/time_unit.hpp"
#include "framework/common/game_loader.hpp"

namespace bench_support {

void loadGameTables(const std::string& writeFolder) {
  const auto data = std::filesystem::temp_directory_path() / writeFolder;
  std::filesystem::create_directories(data);
  engine::paths::setDataDir(data);
  engine::paths::setAssetsRoot(std::filesystem::path(SOURCE_ROOT) / "assets");
  vorn::Common::GameLoader::resetForTests();  // the benchmark builds its frame more than once
  vorn::Common::GameLoader::s_createTimeObject = [] { TimeUnit::createTimeObject(); };
  vorn::Common::GameLoader::initData();
}

}  // namespace bench_support
