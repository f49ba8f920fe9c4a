#pragma once
// The action cut-scene trigger. Declared here only as far as the map's numbering of its objects
// uses it; the story code defines it.
#include "world/triggers/role_diatnce_event.hpp"

class ActionCinema : public RoleDiatnceEvent {
 public:
  // Declared ahead for the map's numbering of its objects; defined by its owner.
  int m_uuid = -1;
};
