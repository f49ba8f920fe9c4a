#pragma once
// Map and character templates by resource path, as the loading steps build them: a map made in
// the Tiled editor ("Prefabs/map/CaveOut" is Prefabs/map/CaveOut.tmj) or a prefab layout.
#include <string_view>

namespace engine {
class GameObject;
}

namespace template_loading {

// Whether the content pack has a template at the path.
bool exists(std::string_view resourcePath);
// Builds the template at the world origin and wakes it; null (logged) when it cannot be read.
engine::GameObject* instantiate(std::string_view resourcePath);

}  // namespace template_loading
