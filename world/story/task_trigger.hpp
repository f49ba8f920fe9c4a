#pragma once
// A task giver's distance trigger. Declared here only as far as the workbench trigger (which
// switches on the task trigger of a bench once the bench is built) and the map's numbering of
// its objects use it; the story code defines it.
#include "world/triggers/role_diatnce_event.hpp"

class TaskTrigger : public RoleDiatnceEvent {
 public:
  // Declared ahead for the workbench trigger and the map's numbering; defined by its owner.
  int m_uuid = 0;
};
