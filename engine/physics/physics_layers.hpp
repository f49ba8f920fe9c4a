#pragma once
// The 32 object layers by name and which of them collide. Objects keep their layer as a number
// (GameObject::layer); content names layers ("monster", "maplayer"), so the table maps both ways.
//
// The built-in layers are 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water" and
// 5 "UI". The game's own layers and the pairs that never collide come from the resource
// "settings/layers" (assets/Resources/settings/layers.json), read on first use:
//
//   { "layers": { "8": "monster", "9": "maplayer" },
//     "ignoreCollisions": [ ["monster", "monster"] ] }
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine::layers {

inline constexpr int kCount = 32;
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr int kIgnoreRaycast = 2;
// Queries without an explicit mask skip the "Ignore Raycast" layer.
inline constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycast);

// -1 for a name no layer has.
int nameToLayer(std::string_view name);
// "" for an unnamed or out-of-range layer.
std::string layerToName(int layer);
// The mask of the named layers; unknown names are skipped.
uint32_t mask(std::initializer_list<std::string_view> names);
constexpr uint32_t bit(int layer) { return layer >= 0 && layer < kCount ? 1u << layer : 0u; }

// Names a layer (tests, tools); an empty name clears it.
void define(int layer, std::string name);

// The collision matrix, symmetric; every pair collides until told otherwise.
void setCollision(int a, int b, bool collide);
bool collide(int a, int b);
// The layers that a layer collides with.
uint32_t collisionMask(int layer);

// Back to the built-in layers and a full matrix, and the settings file read again on next use.
void reset();

}  // namespace engine::layers
