#pragma once
// Small null-safe steps over layout nodes, shared by the HUD's screens: a missing node is a
// layout error that the content check reports, and a screen drawn without it must not fail.
#include <string_view>

#include "engine/core/game_object.hpp"

namespace hud_nodes {

inline void show(engine::GameObject* node, bool visible) {
  if (node) node->setActive(visible);
}

// The node at a slash path below parent ("icon/Text"), or null.
inline engine::GameObject* child(engine::GameObject* parent, std::string_view path) {
  return parent ? parent->find(path) : nullptr;
}

// A component of the node at a path below parent ("" the parent itself), or null.
template <class T>
T* part(engine::GameObject* parent, std::string_view path = {}) {
  engine::GameObject* node = path.empty() ? parent : child(parent, path);
  return node ? node->getComponent<T>() : nullptr;
}

}  // namespace hud_nodes
