/*
 * Keeps the list of enabled canvases and finds which canvas another one draws with.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"

namespace engine::ui {
namespace {
// Built on first use, so initialisation order among statics does not matter.
std::vector<Canvas*>& registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}
}  // namespace

// This is the live list: enabling or disabling a canvas while looping over it can invalidate the
// loop.
const std::vector<Canvas*>& Canvas::enabledCanvases() { return registry(); }

void Canvas::onEnable() { registry().push_back(this); }

void Canvas::onDisable() { std::erase(registry(), this); }

bool Canvas::isRootCanvas() const {
  GameObject* parent = gameObject()->parent();
  return !parent || !parent->getComponentInParent<Canvas>();
}

// Climbs past canvases that follow their parent: for C inside B inside root A, with
// overrideSorting on B, C gets B.
const Canvas* Canvas::sortingCanvas() const {
  const Canvas* c = this;
  while (c && !c->sortsItself()) {
    GameObject* parent = c->gameObject()->parent();
    c = parent ? parent->getComponentInParent<Canvas>() : nullptr;
  }
  return c ? c : this;
}

void Canvas::reflect(Fields<Canvas>& f) {
  f.add("sortingOrder", &Canvas::sortingOrder_)
      .add("overrideSorting", &Canvas::overrideSorting_)
      .add("renderMode", &Canvas::renderMode_);
}

ENGINE_COMPONENT(Canvas)

}  // namespace engine::ui
