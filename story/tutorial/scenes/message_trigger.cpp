/*
 * Forwards a configured message to a target object when the trigger fires, then removes itself
 * unless it is set to repeat.
 */
#include "story/tutorial/scenes/message_trigger.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"
#include "world/maps/map_script.hpp"

void MessageTrigger::OnAtived() {
  engine::GameObject* target = m_target.get();
  if (!target || m_message.empty()) {
    engine::log::error("MessageTrigger ", gameObject()->name(), ": no target or no message to send");
  } else {
    // Without a map or a player the message still goes out, with a null argument, so handlers must
    // allow for that.
    const MapScript* map = m_mapLogic.get();
    engine::GameObject* player = map ? map->m_PlayerRole.get() : nullptr;
    target->sendMessage(m_message, player);
  }
  // Also reached after the error above, so a misconfigured one-shot trigger goes too.
  if (!m_isRepeat) removeSelf();
}

void MessageTrigger::reflect(engine::Fields<MessageTrigger>& f) {
  f.inherit<RoleDiatnceEvent>()
      .add("m_target", &MessageTrigger::m_target)
      .add("m_message", &MessageTrigger::m_message)
      .add("m_isRepeat", &MessageTrigger::m_isRepeat);
}

ENGINE_COMPONENT(MessageTrigger)
