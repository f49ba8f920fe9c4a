#pragma once
// The distance trigger. Declared ahead for the story's triggers (task triggers, task checks,
// action cut-scenes); defined by its owner, the maps code, which replaces this file.
#include "world/triggers/base_event.hpp"
#include "world/triggers/game_event_trigger.hpp"

class RoleDiatnceEvent : public BaseEvent {
 public:
  // Declared ahead for the story's triggers; defined by its owner.
  float m_activedDistance = 0;
  GameEvent_Trigger m_trigger = GameEvent_Trigger_none;
  bool m_isActive = false;
  bool isActive() const { return m_isActive; }
  static void reflect(engine::Fields<RoleDiatnceEvent>& f) {
    f.add("m_activedDistance", &RoleDiatnceEvent::m_activedDistance);
  }

 protected:
  void awake() override { m_eventType = GameEvent_type_RoleDistance; }
};
