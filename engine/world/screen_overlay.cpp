/*
 * Puts the overlay's draw among the frame's layers on enable and takes it out by the stored handle
 * on disable.
 */
#include "engine/world/screen_overlay.hpp"

#include "engine/render/frame_drawing.hpp"

namespace engine {

void ScreenOverlay::onEnable() {
  layerHandle_ = drawing::addLayer(drawing::kOverlayLayer + order, [this](Renderer& r) { draw(r); });
}

void ScreenOverlay::onDisable() { drawing::removeLayer(layerHandle_); }

}  // namespace engine
