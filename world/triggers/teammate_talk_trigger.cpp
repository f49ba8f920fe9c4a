/*
 * Sends the same distance event on both edges, with "active" telling entering from leaving and
 * "gameobject" carrying the object the trigger sits on, so one listener can serve both.
 */
#include "world/triggers/teammate_talk_trigger.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "framework/core/data_bundle.hpp"

ENGINE_COMPONENT(TeammateTalkTrigger)

void TeammateTalkTrigger::reflect(engine::Fields<TeammateTalkTrigger>& f) { f.inherit<RoleDiatnceEvent>(); }

void TeammateTalkTrigger::awake() {
  RoleDiatnceEvent::awake();
  m_trigger = GameEvent_Trigger_teammateTalk;
}

void TeammateTalkTrigger::OnAtived() { broadcast(true); }
void TeammateTalkTrigger::OnDisActive() { broadcast(false); }

void TeammateTalkTrigger::broadcast(bool active) {
  sendDistanceEvent(distanceBundle()->setValue("active", active)->setValue("gameobject", gameObject()));
}
