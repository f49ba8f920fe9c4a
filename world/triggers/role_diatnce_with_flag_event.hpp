#pragma once
// The distance trigger with a pointer icon, shown while the player is inside. Declared ahead
// for the collect points; defined by its owner, the maps code, which replaces this file.
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "world/triggers/role_diatnce_event.hpp"

class RoleDiatnceWithFlagEvent : public RoleDiatnceEvent {
 public:
  // Declared ahead for the collect points; defined by its owner.
  engine::Ref<engine::GameObject> m_pointIcon;
  void OnAtived() override {
    if (m_pointIcon) m_pointIcon->setActive(true);
  }
  void OnDisActive() override {
    if (m_pointIcon) m_pointIcon->setActive(false);
  }
  static void reflect(engine::Fields<RoleDiatnceWithFlagEvent>& f) {
    f.inherit<RoleDiatnceEvent>().add("m_pointIcon", &RoleDiatnceWithFlagEvent::m_pointIcon);
  }
};
