#pragma once
// Files that Tiled names relative to the file naming them, as resource paths: relative to
// assets/Resources, without the extension ("../tiles/grass.png" -> "Maps/tiles/grass").
#include <filesystem>
#include <optional>
#include <string>

namespace engine::tiled {

// nullopt when the file lies outside the resource folder.
std::optional<std::string> resourcePathFor(const std::filesystem::path& namingFile, const std::string& relative);

}  // namespace engine::tiled
