/*
 * Decides whether a name from a save may be used as a map or companion path. Both checks test the
 * form of the name first and look it up afterwards: a map in the map descriptions and then among
 * the resources, a companion among the resources alone.
 */
#include "player/save_names.hpp"

#include <array>

#include "engine/core/resources.hpp"
#include "framework/common/game_data.hpp"

namespace save_names {
namespace {

constexpr std::string_view kMapFolder = "Prefabs/map/";
// Templates are prefab layouts; maps may also be Tiled maps.
constexpr std::array<std::string_view, 2> kTemplateExtensions{".prefab.json", ".tmj"};

bool plainPart(std::string_view part) {
  if (part.empty()) return false;
  for (char c : part) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

// Tests the parts between slashes one by one; an empty part fails, so "a//b" and "a/" are refused.
bool plainPath(std::string_view path) {
  if (!engine::resources::isSafeRelativePath(path)) return false;
  size_t start = 0;
  while (true) {
    const size_t slash = path.find('/', start);
    if (!plainPart(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start)))
      return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

bool shipped(std::string_view path) { return engine::resources::find(path, kTemplateExtensions).has_value(); }

// The map descriptions name every map of the content by its placed object, "<name>(Clone)".
bool described(std::string_view map) {
  for (const auto& [id, des] : vorn::Common::GameData::m_mapDesData) {
    const std::string_view placed = des.name;
    // 7 is the length of "(Clone)". With the sizes matched, prefix and suffix cover the whole
    // name: "Seaside_01" has 10 characters and needs a placed name of 17.
    if (placed.size() == map.size() + 7 && placed.starts_with(map) && placed.ends_with("(Clone)")) return true;
  }
  return false;
}

}  // namespace

bool isKnownMap(std::string_view path) {
  if (!path.starts_with(kMapFolder)) return false;
  const std::string_view map = path.substr(kMapFolder.size());
  // plainPart() refuses a slash, so a map must lie directly in kMapFolder.
  return plainPart(map) && (described(map) || shipped(path));
}

bool isKnownTeammate(std::string_view path) { return plainPath(path) && shipped(path); }

}  // namespace save_names
