#pragma once
// The base of every map event. Declared ahead for the story's triggers (task triggers, task
// checks, monster events, action cut-scenes); defined by its owner, the maps code, which
// replaces this file.
#include "framework/scripts/base_script.hpp"

enum GameEvent_type {
  GameEvent_type_none = -1,
  GameEvent_type_RoleDistance = 0,
  GameEvent_type_Time = 1,
  GameEvent_type_Monster = 2,
  GameEvent_type_max = 3,
};

class BaseEvent : public BaseScript {
 public:
  // Declared ahead for the story's triggers; defined by its owner.
  GameEvent_type m_eventType = GameEvent_type_none;
  virtual void OnAtived() {}
  virtual void OnDisActive() {}
};
