/*
 * Polls once a frame, after the updates, and adds the player's object as a light only when the
 * manager does not list it yet, so repeated frames add no duplicate.
 */
#include "world/light/player_light.hpp"

#include "combat/player/player_logic.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "world/control/game_control.hpp"
#include "world/light/light_manager.hpp"

ENGINE_COMPONENT(PlayerLight)

void PlayerLight::lateUpdate() {
  const GameControl* control = GameControl::s_Instance();
  PlayerLogic* player = control ? control->m_playerControl.get() : nullptr;
  if (!player || LightManager::isCloseEft) return;
  engine::GameObject* target = player->gameObject();
  if (!LightManager::haseContain(target)) LightManager::addLightPoing(target, m_range);
}
