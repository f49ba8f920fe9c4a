#pragma once
// Loads a map made in the Tiled editor into the scene. "Prefabs/map/Seaside_01" is
// assets/Resources/Prefabs/map/Seaside_01.tmj; its tilesets (.tsj) and images lie beside it or
// anywhere under assets/Resources. What the map turns into is described in map_builder.hpp.
//
//   engine::tiled::LoadedMap map = engine::tiled::loadMap("Prefabs/map/Seaside_01");
//   if (!map) return;                       // missing or unreadable: reported
//   camera->transform().setPosition(camera->clampIntoBounds(target, map.bounds));
//
// Problems are logged with the file, the layer and the object ("Prefabs/map/x.tmj: layer
// 'npc': object 'trader' (id 7): unknown class 'NpcScrpt'") and the rest of the map is built.
#include <filesystem>
#include <string_view>

#include "engine/core/math.hpp"

namespace engine {
class GameObject;
}

namespace engine::tiled {

struct LoadedMap {
  GameObject* root = nullptr;
  Rect bounds;     // the map's area in the world, with the root where it was put
  int errors = 0;  // problems reported while loading
  explicit operator bool() const { return root != nullptr; }
};

// Builds the map under parent (a root of the scene when null), wakes it and returns it; an
// empty result when the map cannot be read at all.
LoadedMap loadMap(std::string_view resourcePath, GameObject* parent = nullptr);
LoadedMap loadMapFile(const std::filesystem::path& file, std::string_view displayName, GameObject* parent = nullptr);

}  // namespace engine::tiled
