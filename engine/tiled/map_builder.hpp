#pragma once
// Builds the scene objects of a Tiled map, detached (nothing has woken yet):
//
// - the root, named after the file, with the map's centre at its origin and one world unit per
//   `pixelsPerUnit` pixels (a map property, 100 unless set);
// - one child per layer (groups nest): a tile layer draws its tiles (TileLayer), an image layer
//   its image, an object layer holds one child per object;
// - an object's class names its components ("CollectArea", or several: "NpcScript, Rigidbody2D");
//   its other custom properties are their fields: "m_uuid" goes to the first of them that has
//   such a field, "Rigidbody2D.bodyType" to the one named, and a property of class type whose
//   class is a component adds that component with the property's members as fields;
// - these properties are the map's own, and a layer's apply to its objects unless they set them:
//   "tag", "layer" (a physics layer name), "collider" / "trigger" (the shape becomes a solid or
//   trigger collider), "navObstacle" (the shape is cut out of the walkable ground),
//   "sortingLayer", "sortingOrder" (tiles, images and tile objects; the order defaults to the
//   layer's place in the map) and "prefab" (the object is an instance of that prefab);
// - the shapes of a layer named "walkable" are not objects but the walkable ground: with the
//   obstacles they become the NavSurface on the root.
#include <filesystem>
#include <memory>

#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/tiled/tiled_map.hpp"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace engine::tiled {

struct BuiltMap {
  std::unique_ptr<GameObject> root;
  Rect bounds;  // the map's area, relative to the root
};

BuiltMap buildMap(Scene& scene, const Map& map, const std::filesystem::path& file, FieldContext& ctx);

}  // namespace engine::tiled
