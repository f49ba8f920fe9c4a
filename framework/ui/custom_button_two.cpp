/*
 * Takes the shown sprite as the sign of a leftover run: when it is already the walking one, the
 * HUD is not reset either.
 */
#include "framework/ui/custom_button_two.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"

void CustomButtonTwo::onEnable() {
  PointerButton::onEnable();
  WalkRunHud* hud = s_currentHud ? s_currentHud() : nullptr;
  if (!hud) return;
  auto* image = dynamic_cast<engine::ui::Image*>(targetGraphic());
  // Used when the target graphic is missing or not an image.
  if (!image) image = gameObject()->getComponent<engine::ui::Image>();
  if (!image || image->sprite() == hud->walkSprite()) return;
  image->setSprite(hud->walkSprite());
  hud->resetRunOrWalk();
}

ENGINE_COMPONENT(CustomButtonTwo)
