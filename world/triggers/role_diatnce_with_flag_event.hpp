#pragma once
// A distance trigger with a pointer icon, shown while the player is inside.
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "world/triggers/role_diatnce_event.hpp"

class RoleDiatnceWithFlagEvent : public RoleDiatnceEvent {
 public:
  engine::Ref<engine::GameObject> m_pointIcon;

  engine::GameObject* PointIcon() const { return m_pointIcon.get(); }
  void PointIcon(engine::GameObject* icon) { m_pointIcon = icon; }

  void OnAtived() override;
  void OnDisActive() override;

  static void reflect(engine::Fields<RoleDiatnceWithFlagEvent>& f);
};
