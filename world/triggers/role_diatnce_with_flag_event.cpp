/*
 * Shows a pointer icon on the way in and hides it on the way out, each time after the base class's
 * handler; without an icon only that handler runs.
 */
#include "world/triggers/role_diatnce_with_flag_event.hpp"

#include "engine/core/game_object.hpp"

void RoleDiatnceWithFlagEvent::reflect(engine::Fields<RoleDiatnceWithFlagEvent>& f) {
  f.inherit<RoleDiatnceEvent>().add("m_pointIcon", &RoleDiatnceWithFlagEvent::m_pointIcon);
}

void RoleDiatnceWithFlagEvent::OnAtived() {
  RoleDiatnceEvent::OnAtived();
  if (engine::GameObject* icon = m_pointIcon.get()) icon->setActive(true);
}

void RoleDiatnceWithFlagEvent::OnDisActive() {
  RoleDiatnceEvent::OnDisActive();
  if (engine::GameObject* icon = m_pointIcon.get()) icon->setActive(false);
}
