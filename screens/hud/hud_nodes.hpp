#pragma once
// Small null-safe steps over layout nodes, shared by the HUD's screens: a missing node is a
// layout error that the content check reports, and a screen drawn without it must not fail.
#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/rect_transform.hpp"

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

// A node's local position as the layout places it (its rectangle settled first).
inline engine::Vec2 placeOf(engine::GameObject* node) {
  if (!node) return {};
  if (auto* rect = engine::ui::rectOf(node)) rect->sync();
  return node->transform().localPosition();
}

// Moves a node to a local position and keeps it there: its rectangle is settled first, so the
// next layout pass does not put back the place the layout gave it.
inline void moveTo(engine::GameObject* node, engine::Vec2 localPosition) {
  if (!node) return;
  if (auto* rect = engine::ui::rectOf(node)) rect->sync();
  node->transform().setLocalPosition(localPosition);
}

}  // namespace hud_nodes
