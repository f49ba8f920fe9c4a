#include "world/light/hide_light.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "world/light/light_manager.hpp"

ENGINE_COMPONENT(hideLight)

void hideLight::onTriggerStay2D(engine::Collider2D& other) {
  if (other.gameObject()->compareTag("Player")) LightManager::closeDarekEft();
}

void hideLight::onTriggerExit2D(engine::Collider2D& other) {
  // A zone unloaded with its map has not been left: the map change decides about the darkness.
  if (gameObject()->isGoingWithParents()) return;
  if (other.gameObject()->compareTag("Player")) LightManager::resumeDarkEft();
}
