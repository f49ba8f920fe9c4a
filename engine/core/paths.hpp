#pragma once
// Where the program reads its content and writes its saves. The resource and streaming-assets
// folders are read-only; the data directory is the only place the game writes.
#include <filesystem>

namespace engine::paths {

// assets/ of the source tree unless set (the game sets it from --assets or its own location).
void setAssetsRoot(const std::filesystem::path& root);
const std::filesystem::path& assetsRoot();
std::filesystem::path resourcesDir();        // assets/Resources
std::filesystem::path streamingAssetsDir();  // assets/StreamingAssets

// The writable data directory (--data-dir); defaults to the user's data directory
// ($XDG_DATA_HOME or ~/.local/share)/harrowdeep. Created on first use.
void setDataDir(const std::filesystem::path& dir);
const std::filesystem::path& dataDir();

}  // namespace engine::paths
