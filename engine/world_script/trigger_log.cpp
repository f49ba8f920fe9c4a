/*
 * Writes a log line when a collider enters or leaves, this object's name first and the other's
 * second; scenarios match the wording, so change both together.
 */
#include "engine/world_script/trigger_log.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/collider_2d.hpp"

namespace engine {

void TriggerLog::onTriggerEnter2D(Collider2D& other) {
  log::info("trigger '", gameObject()->name(), "': '", other.gameObject()->name(), "' entered");
}

void TriggerLog::onTriggerExit2D(Collider2D& other) {
  log::info("trigger '", gameObject()->name(), "': '", other.gameObject()->name(), "' left");
}

ENGINE_COMPONENT(TriggerLog)

}  // namespace engine
