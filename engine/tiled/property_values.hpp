#pragma once
// Tiled property values as the JSON that field reflection reads: numbers, booleans and strings
// as they are; colours from Tiled's "#AARRGGBB" to "#RRGGBBAA"; a string holding a JSON array
// ("[1.5, 2]") as that array (vectors, lists of points); files as resource paths; object
// references as the referenced object's path from the map's root.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/fields.hpp"
#include "engine/tiled/tiled_map.hpp"

namespace engine::tiled {

struct ValueContext {
  std::filesystem::path mapFile;
  // The path from the map's root of the object with this Tiled id, if there is one.
  std::function<std::optional<std::string>(int id)> objectPath;
};

// Null (and reported) when the value cannot be used.
nlohmann::json fieldValue(const Property& property, const ValueContext& values, FieldContext& ctx);

}  // namespace engine::tiled
