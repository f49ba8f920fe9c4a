/*
 * Turns the two edges of a distance trigger into setActive calls on one referenced object; with no
 * object set, both edges do nothing.
 */
#include "world/triggers/object_enable_trigger.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"

ENGINE_COMPONENT(ObjectEnableTrigger)

void ObjectEnableTrigger::reflect(engine::Fields<ObjectEnableTrigger>& f) {
  f.inherit<RoleDiatnceEvent>()
      .add("m_reStateInDisActive", &ObjectEnableTrigger::m_reStateInDisActive)
      .add("m_Object", &ObjectEnableTrigger::m_Object)
      .add("m_toEnable", &ObjectEnableTrigger::m_toEnable);
}

void ObjectEnableTrigger::awake() {
  RoleDiatnceEvent::awake();
  m_trigger = GameEvent_Trigger_value;
}

void ObjectEnableTrigger::OnAtived() {
  if (engine::GameObject* o = m_Object.get()) o->setActive(m_toEnable);
}

void ObjectEnableTrigger::OnDisActive() {
  // With m_toEnable false, approach switches the object off and leaving switches it on, whatever
  // its state was before the approach.
  if (engine::GameObject* o = m_Object.get(); o && m_reStateInDisActive) o->setActive(!m_toEnable);
}
