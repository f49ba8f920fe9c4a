/*
 * Polls the player's distance and turns crossings of a radius into single calls, with m_isActive
 * remembering the side between frames. Subclasses take a bundle from distanceBundle(), add their
 * own keys and pass it to sendDistanceEvent().
 */
#include "world/triggers/role_diatnce_event.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/map_script.hpp"

void RoleDiatnceEvent::reflect(engine::Fields<RoleDiatnceEvent>& f) {
  f.inherit<BaseEvent>().add("m_activedDistance", &RoleDiatnceEvent::m_activedDistance);
}

void RoleDiatnceEvent::awake() { m_eventType = vorn::GameEvent_type_RoleDistance; }

void RoleDiatnceEvent::update() {
  if (removed_ || gameObject()->isDestroyQueued()) return;
  const GameControl* control = GameControl::s_Instance();
  if (!control || control->m_gameState != Game_State_runing) return;
  const MapScript* map = m_mapLogic.get();
  // The map is picked up on one frame and measured against on a later one, so no edge fires on the
  // frame that finds it.
  if (!map) {
    m_mapLogic = BaseScript::s_sceneMap;
    return;
  }
  const float d = map->getDistanceToRole(transform().position());
  // With a radius of 3, a step from 3.2 to 3.0 enters and one from 3.0 to 3.1 leaves; no margin
  // separates the two.
  if (m_isActive && d > m_activedDistance) {
    m_isActive = false;
    OnDisActive();
  } else if (!m_isActive && d <= m_activedDistance) {
    m_isActive = true;
    OnAtived();
  }
}

void RoleDiatnceEvent::removeSelf() {
  if (removed_) return;
  removed_ = true;
  engine::destroy(gameObject());
}

vorn::DataBundle* RoleDiatnceEvent::distanceBundle() const { return vorn::DataBundle::getDefaultBundle()->setValue("type", m_trigger); }

void RoleDiatnceEvent::sendDistanceEvent(vorn::DataBundle* bundle) {
  vorn::BroadcastCenter::BoradCast(vorn::Common::GameData::BROADCAST_DistanceEvent, bundle);
}
