#include "engine/world/screen_tint.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/render/frame_drawing.hpp"

namespace engine {

void ScreenTint::draw(Renderer& renderer) {
  const Vec2 screen = renderer.logicalSize();
  renderer.drawRect(QuadFrame::fromRect({0, 0, screen.x, screen.y}), color);
}

void ScreenTint::onEnable() {
  layerHandle_ = drawing::addLayer(drawing::kOverlayLayer + order, [this](Renderer& r) { draw(r); });
}

void ScreenTint::onDisable() { drawing::removeLayer(layerHandle_); }

void ScreenTint::reflect(Fields<ScreenTint>& f) {
  f.add("color", &ScreenTint::color).add("order", &ScreenTint::order);
}

ENGINE_COMPONENT(ScreenTint)

}  // namespace engine
