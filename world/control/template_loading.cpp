/*
 * Tells whether a resource path has a template and builds it, as a Tiled map or else as a prefab
 * layout. Both entry points share one map test, so a path that has both kinds is built as the map.
 */
#include "world/control/template_loading.hpp"

#include <array>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/resources.hpp"
#include "engine/tiled/map_loader.hpp"

namespace template_loading {
namespace {

constexpr std::array<std::string_view, 1> kMapExtensions{".tmj"};
constexpr std::array<std::string_view, 1> kPrefabExtensions{".prefab.json"};

bool isTiledMap(std::string_view resourcePath) {
  return engine::resources::find(resourcePath, kMapExtensions).has_value();
}

}  // namespace

bool exists(std::string_view resourcePath) {
  return isTiledMap(resourcePath) || engine::resources::find(resourcePath, kPrefabExtensions).has_value();
}

engine::GameObject* instantiate(std::string_view resourcePath) {
  if (isTiledMap(resourcePath)) {
    engine::tiled::LoadedMap map = engine::tiled::loadMap(resourcePath);
    // Problems do not stop the build: the root is returned all the same.
    if (map && map.errors > 0)
      engine::log::warning(resourcePath, ": built with ", map.errors, " problems (see above)");
    return map.root;
  }
  // The prefab loader reports a missing or unreadable layout itself.
  return engine::instantiate(resourcePath);
}

}  // namespace template_loading
