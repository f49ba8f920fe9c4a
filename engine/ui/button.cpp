/*
 * Passes a pointer click on to the listeners, unless the button is disabled or not interactable.
 */
#include "engine/ui/button.hpp"

#include "engine/core/component_registry.hpp"

namespace engine::ui {

void Button::onPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !isInteractable()) return;
  onClick.invoke();
}

ENGINE_COMPONENT(Button)

}  // namespace engine::ui
