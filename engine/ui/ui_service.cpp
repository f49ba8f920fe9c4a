/*
 * Joins layout, pointer events and canvas drawing to the frame.
 */
#include "engine/ui/ui_service.hpp"

#include "engine/render/frame_drawing.hpp"
#include "engine/ui/ui_drawing.hpp"
#include "engine/ui/ui_layout.hpp"

namespace engine::ui {

UiService::UiService() {
  drawLayer_ = drawing::addLayer(drawing::kUiLayer, [this](Renderer& renderer) {
    updateLayout();
    drawCanvases(renderer, &pictures_);
  });
}

// The layer's callback captures this, so it must go before the object does.
UiService::~UiService() { drawing::removeLayer(drawLayer_); }

void UiService::input() {
  updateLayout();
  events_.process();
}

}  // namespace engine::ui
