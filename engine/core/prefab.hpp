#pragma once
// Prefabs: object trees stored as JSON under assets/Resources ("Prefabs/view/StartView" is
// assets/Resources/Prefabs/view/StartView.prefab.json). A node:
//
//   { "name": "Panel", "active": true, "tag": "Untagged", "layer": 0,
//     "position": [0, 0], "rotation": 0, "scale": [1, 1], "z": 0,
//     "components": [ { "type": "Image", "enabled": true, "sprite": "ui/panel" } ],
//     "children": [ ... ],
//     "prefab": "Prefabs/other" }      // optional: this node is an instance of another prefab;
//                                      // its own keys then override that prefab's root
//
// Unknown component types, unknown fields and bad values are logged with the file, the object
// path and the field; the rest of the tree is still built.
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/fields.hpp"

namespace engine {

class GameObject;
class Scene;

struct Prefab {
  std::string path;  // resource path, for messages
  nlohmann::json root;
};

namespace prefabs {

// Loaded once and cached. Null (and logged) when missing or not valid JSON.
std::shared_ptr<const Prefab> load(std::string_view resourcePath);
// From text, for tests and tools.
std::shared_ptr<const Prefab> parse(std::string path, std::string_view json);
void clearCache();

// Builds the tree of a node without attaching it: no lifecycle has run yet.
std::unique_ptr<GameObject> build(Scene& scene, const nlohmann::json& node, FieldContext& ctx);

}  // namespace prefabs

// A template named in data by its resource path ("Prefabs/wolf"); null for none. A path that
// loads nothing is an error of the data.
template <>
struct FieldCodec<std::shared_ptr<const Prefab>> {
  static void read(const nlohmann::json& v, std::shared_ptr<const Prefab>& out, FieldContext& ctx);
};

// Builds the prefab under parent (a root when null), resolves its references and wakes the tree.
GameObject* instantiate(const Prefab& prefab, GameObject* parent = nullptr);
GameObject* instantiate(std::string_view resourcePath, GameObject* parent = nullptr);

}  // namespace engine
