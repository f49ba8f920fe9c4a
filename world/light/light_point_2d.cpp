#include "world/light/light_point_2d.hpp"

#include "engine/core/component_registry.hpp"
#include "framework/core/data_bundle.hpp"
#include "world/light/light_manager.hpp"

ENGINE_COMPONENT(LightPoint2D)

void LightPoint2D::reflect(engine::Fields<LightPoint2D>& f) {
  f.inherit<RoleDiatnceEvent>().add("m_lightRange", &LightPoint2D::m_lightRange);
}

void LightPoint2D::awake() {
  RoleDiatnceEvent::awake();
  m_trigger = GameEvent_Trigger_lihgt;
}

void LightPoint2D::OnAtived() {
  RoleDiatnceEvent::OnAtived();
  announce(true);
}

void LightPoint2D::OnDisActive() {
  RoleDiatnceEvent::OnDisActive();
  announce(false);
}

void LightPoint2D::announce(bool active) {
  sendDistanceEvent(distanceBundle()->setValue("active", active)->setValue("LightPoint", this));
}

void LightPoint2D::onDisable() {
  RoleDiatnceEvent::onDisable();
  // Switched off or unloaded while lit: no leave will come, so the hole goes now, and the next
  // time the point is on, the player's approach lights it again.
  if (!m_isActive) return;
  m_isActive = false;
  LightManager::dropLightPoing(gameObject());
}
