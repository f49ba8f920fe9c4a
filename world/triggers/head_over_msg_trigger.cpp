/*
 * Announces a message trigger on entering and leaving. Unless it repeats, the first entry uses it
 * up: OnAtived() strikes m_uuid from the map's record, which start() consults on the next load.
 */
#include "world/triggers/head_over_msg_trigger.hpp"

#include "engine/core/component_registry.hpp"
#include "framework/core/data_bundle.hpp"
#include "world/maps/map_script.hpp"

ENGINE_COMPONENT(headOverMsgTrigger)

void headOverMsgTrigger::reflect(engine::Fields<headOverMsgTrigger>& f) {
  f.inherit<RoleDiatnceEvent>()
      .add("m_isRepeat", &headOverMsgTrigger::m_isRepeat)
      .add("m_uuid", &headOverMsgTrigger::m_uuid)
      .add("m_msg", &headOverMsgTrigger::m_msg)
      .add("m_parent", &headOverMsgTrigger::m_parent);
}

void headOverMsgTrigger::awake() {
  RoleDiatnceEvent::awake();
  m_trigger = GameEvent_Trigger_overHeadMsg;
}

void headOverMsgTrigger::start() {
  if (MapScript* map = m_mapLogic.get(); map && !map->cheackOverHeadTriggerEnable(m_uuid)) removeSelf();
}

void headOverMsgTrigger::OnAtived() {
  // Sent before the removal below, because the receiver gets this trigger by pointer.
  sendDistanceEvent(distanceBundle()->setValue("active", true)->setValue("Trigger", this));
  // A receiver may have removed the trigger during the broadcast, so that is tested afterwards.
  if (m_isRepeat || isRemoved()) return;
  if (MapScript* map = m_mapLogic.get()) map->removeOverHeadTextTrigger(m_uuid);
  removeSelf();
}

void headOverMsgTrigger::OnDisActive() { sendDistanceEvent(distanceBundle()->setValue("active", false)->setValue("Trigger", this)); }
