/*
 * Both drag overrides give listeners the pointer's x and y as two floats, then pass the same event
 * object on to ScrollRect.
 */
#include "framework/ui/custom_scroll_rect.hpp"

#include "engine/core/component_registry.hpp"

void CustomScrollRect::onBeginDrag(engine::ui::PointerEventData& event) {
  OnStartDragHandler.invoke(event.position.x, event.position.y);
  ScrollRect::onBeginDrag(event);
}

void CustomScrollRect::onEndDrag(engine::ui::PointerEventData& event) {
  OnEndDragHandler.invoke(event.position.x, event.position.y);
  ScrollRect::onEndDrag(event);
}

ENGINE_COMPONENT(CustomScrollRect)
