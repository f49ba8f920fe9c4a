/*
 * Offers a companion through distance events that carry the trigger itself, and removes the
 * trigger once its template is on the player's recruited list.
 */
#include "world/triggers/teammate_trigger.hpp"

#include <algorithm>

#include "engine/core/component_registry.hpp"
#include "framework/core/data_bundle.hpp"
#include "player/player_data.hpp"

ENGINE_COMPONENT(TeammateTrigger)

void TeammateTrigger::reflect(engine::Fields<TeammateTrigger>& f) {
  f.inherit<RoleDiatnceEvent>()
      .add("m_cinemaIdx", &TeammateTrigger::m_cinemaIdx)
      .add("m_cmptTaskidx", &TeammateTrigger::m_cmptTaskidx)
      .add("m_teammatePrefab", &TeammateTrigger::m_teammatePrefab);
}

void TeammateTrigger::awake() {
  RoleDiatnceEvent::awake();
  m_trigger = GameEvent_Trigger_teammate;
}

bool TeammateTrigger::isRecruited() const {
  const auto& recruited = PlayerData::m_teammates;
  // An empty template is ruled out first, so it can't match an empty entry in the list.
  return !m_teammatePrefab.empty() && std::find(recruited.begin(), recruited.end(), m_teammatePrefab) != recruited.end();
}

void TeammateTrigger::start() {
  // Sent before the check, so listeners hear of a recruited companion too; if one of them removes
  // the trigger, the second removeSelf() does nothing.
  announce("start");
  if (isRecruited()) removeSelf();
}

void TeammateTrigger::OnAtived() {
  if (isRecruited()) return removeSelf();
  announce("OnAtived");
}

void TeammateTrigger::announce(const char* fun) {
  sendDistanceEvent(distanceBundle()->setValue("fun", fun)->setValue("obj", this));
}
