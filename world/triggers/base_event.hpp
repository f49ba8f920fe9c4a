#pragma once
// The base of every map event: an enter and a leave operation, and its kind. Its per-frame step
// is the scripted object's (its delayed callbacks).
#include "engine/core/fields.hpp"
#include "framework/scripts/base_script.hpp"
#include "world/triggers/game_event_type.hpp"

class BaseEvent : public BaseScript {
 public:
  vorn::GameEvent_type m_eventType = vorn::GameEvent_type_none;

  // The player came in (or the event fired).
  virtual void OnAtived() {}
  // The player went out.
  virtual void OnDisActive() {}

  static void reflect(engine::Fields<BaseEvent>& f);
};
