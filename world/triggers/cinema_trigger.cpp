/*
 * Broadcasts a cinema's index on entering and leaving. start() and CinemaIsTrigged() work through
 * the map's record under the same m_uuid: one asks whether the trigger is still enabled, the other
 * strikes it off.
 */
#include "world/triggers/cinema_trigger.hpp"

#include "engine/core/component_registry.hpp"
#include "framework/core/data_bundle.hpp"
#include "world/maps/map_script.hpp"

ENGINE_COMPONENT(CinemaTrigger)

void CinemaTrigger::reflect(engine::Fields<CinemaTrigger>& f) {
  f.inherit<RoleDiatnceEvent>()
      .add("m_isRepeat", &CinemaTrigger::m_isRepeat)
      .add("m_cinemaIdx", &CinemaTrigger::m_cinemaIdx)
      .add("m_uuid", &CinemaTrigger::m_uuid)
      .add("m_directDisplay", &CinemaTrigger::m_directDisplay);
}

void CinemaTrigger::awake() {
  RoleDiatnceEvent::awake();
  m_trigger = GameEvent_Trigger_cinema;
}

void CinemaTrigger::start() {
  // Without a map there is no record to ask, and the trigger stays.
  if (MapScript* map = m_mapLogic.get(); map && !map->cheackCinemaTriggerEnable(m_uuid)) removeSelf();
}

void CinemaTrigger::CinemaIsTrigged() {
  // The isRemoved() test makes a second call do nothing.
  if (m_isRepeat || isRemoved()) return;
  if (MapScript* map = m_mapLogic.get()) map->rmoveCinemaTrigger(m_uuid);
  removeSelf();
}

void CinemaTrigger::OnAtived() { broadcast(true); }
void CinemaTrigger::OnDisActive() { broadcast(false); }

void CinemaTrigger::broadcast(bool active) {
  sendDistanceEvent(distanceBundle()->setValue("active", active)->setValue("cinema", m_cinemaIdx)->setValue("CinemaTrigger", this));
}
