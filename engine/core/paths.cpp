/*
 * Holds the asset root and the data directory, each in a static set up on first use. Setters
 * replace the path; the data folder is not created until dataDir is called.
 */
#include "engine/core/paths.hpp"

#include <cstdlib>
#include <system_error>

#include "engine/core/log.hpp"

#ifndef ENGINE_DEFAULT_ASSETS
#define ENGINE_DEFAULT_ASSETS "assets"
#endif

namespace engine::paths {
namespace {

std::filesystem::path& assets() {
  static std::filesystem::path p = ENGINE_DEFAULT_ASSETS;
  return p;
}

std::filesystem::path defaultDataDir() {
  // A variable that is set but empty counts as unset, which avoids a path relative to the working
  // directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "harrowdeep";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "harrowdeep";
  return std::filesystem::temp_directory_path() / "harrowdeep";
}

struct DataDir {
  std::filesystem::path path;
  bool ensured = false;
};

DataDir& data() {
  static DataDir d{defaultDataDir()};
  return d;
}

}  // namespace

void setAssetsRoot(const std::filesystem::path& root) { assets() = root; }
const std::filesystem::path& assetsRoot() { return assets(); }
std::filesystem::path resourcesDir() { return assets() / "Resources"; }
std::filesystem::path streamingAssetsDir() { return assets() / "StreamingAssets"; }

// Assigning a fresh DataDir also clears ensured, so the next dataDir call creates the new folder.
void setDataDir(const std::filesystem::path& dir) { data() = {dir}; }

const std::filesystem::path& dataDir() {
  auto& d = data();
  if (!d.ensured) {
    std::error_code ec;
    std::filesystem::create_directories(d.path, ec);
    if (ec) log::error("cannot create the data directory ", d.path.string(), ": ", ec.message());
    // Set even after a failure, so the error is logged once and the path is still returned.
    d.ensured = true;
  }
  return d.path;
}

}  // namespace engine::paths
