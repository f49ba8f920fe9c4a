#pragma once
// A fresh copy of a node of a view's layout, as the layout file lays it out: the minimap makes
// its markers from template nodes of its own layout this way.
#include "engine/core/game_object.hpp"

namespace vorn::UI {
class BaseUI;
}

namespace layout_copy {

// A copy of `laidOut` (a node below the view's root) built from the view's layout under parent;
// null, with the reason logged, when the layout has no such node.
engine::GameObject* copyNode(const vorn::UI::BaseUI& view, const engine::GameObject& laidOut, engine::GameObject* parent);

}  // namespace layout_copy
