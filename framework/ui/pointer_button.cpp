/*
 * Passes each press and release to Button, then invokes the matching event, which carries no
 * arguments.
 */
#include "framework/ui/pointer_button.hpp"

#include "engine/core/component_registry.hpp"

void PointerButton::onPointerDown(engine::ui::PointerEventData& event) {
  Button::onPointerDown(event);
  onPointDown.invoke();
}

void PointerButton::onPointerUp(engine::ui::PointerEventData& event) {
  Button::onPointerUp(event);
  onPointUp.invoke();
}

ENGINE_COMPONENT(PointerButton)
