/*
 * Builds a new object from the part of a view's layout that describes a given live node. copyNode
 * takes the node's names up to the view's root, walks the same names down the layout's JSON and
 * instantiates the subtree it reaches. Changes made to the live node at run time are therefore not
 * copied.
 */
#include "screens/hud/min_map/layout_copy.hpp"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/prefab.hpp"
#include "framework/ui/base_ui.hpp"
#include "framework/ui/ui_view.hpp"

namespace layout_copy {
namespace {

// The node's names from below the view's root down to the node itself.
std::vector<std::string> pathBelow(const engine::GameObject& root, const engine::GameObject& node) {
  // Climbing yields the names from the bottom up, so each goes in at the front; the root's own
  // name is left out.
  std::vector<std::string> names;
  for (const engine::GameObject* at = &node; at && at != &root; at = at->parent()) names.insert(names.begin(), at->name());
  return names;
}

const nlohmann::json* childNamed(const nlohmann::json& node, const std::string& name) {
  const auto children = node.find("children");
  if (children == node.end() || !children->is_array()) return nullptr;
  // Among siblings of the same name the first one wins.
  for (const nlohmann::json& child : *children)
    if (child.value("name", "") == name) return &child;
  return nullptr;
}

}  // namespace

engine::GameObject* copyNode(const vorn::UI::BaseUI& view, const engine::GameObject& laidOut, engine::GameObject* parent) {
  const vorn::UI::ViewInfo* info = vorn::UI::viewInfo(view.m_uiType);
  const auto layout = info ? engine::prefabs::load(info->layout) : nullptr;
  if (!layout) {
    engine::log::error("layout_copy: the view has no layout to copy ", laidOut.name(), " from");
    return nullptr;
  }
  const nlohmann::json* node = &layout->root;
  for (const std::string& name : pathBelow(*view.gameObject(), laidOut)) {
    node = childNamed(*node, name);
    if (!node) {
      engine::log::error("layout_copy: ", layout->path, " has no node ", laidOut.name());
      return nullptr;
    }
  }
  // The subtree is wrapped as a prefab of its own; the copy is activated because the layout may
  // store the template as hidden.
  engine::GameObject* copy = engine::instantiate(engine::Prefab{layout->path, *node}, parent);
  if (copy) copy->setActive(true);
  return copy;
}

}  // namespace layout_copy
