/*
 * Covers the logical screen with one rectangle in the tint's colour, at the layer position
 * inherited from the base class.
 */
#include "engine/world/screen_tint.hpp"

#include "engine/core/component_registry.hpp"

namespace engine {

void ScreenTint::draw(Renderer& renderer) {
  const Vec2 screen = renderer.logicalSize();
  renderer.drawRect(QuadFrame::fromRect({0, 0, screen.x, screen.y}), color);
}

void ScreenTint::reflect(Fields<ScreenTint>& f) { f.inherit<ScreenOverlay>().add("color", &ScreenTint::color); }

ENGINE_COMPONENT(ScreenTint)

}  // namespace engine
