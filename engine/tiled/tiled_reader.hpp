#pragma once
// Reads Tiled maps (.tmj) and their tilesets (.tsj, or embedded) into the plain model of
// tiled_map.hpp. Image paths, written by Tiled relative to the file, become resource paths
// (relative to assets/Resources, without extension). Problems are reported through the context
// with the file and the layer or object; a file that cannot be used at all gives nothing.
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/fields.hpp"
#include "engine/tiled/tiled_map.hpp"

namespace engine::tiled {

// Orthogonal, finite maps with tile data as JSON arrays or uncompressed base64.
std::optional<Map> readMapFile(const std::filesystem::path& file, FieldContext& ctx);
// From text; `file` places the files the map refers to.
std::optional<Map> readMapText(std::string_view text, const std::filesystem::path& file, FieldContext& ctx);
// The body of an external tileset (.tsj) into `tileset`, whose firstGid and file the map gives;
// `file` places the images it names. False when the text is not a tileset at all.
bool readTilesetText(std::string_view text, const std::filesystem::path& file, Tileset& tileset, FieldContext& ctx);

}  // namespace engine::tiled
