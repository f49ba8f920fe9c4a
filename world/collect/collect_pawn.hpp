#pragma once
// The collect group. Declared here only as far as the map's numbering of its objects uses it;
// the collect code defines it.
#include "world/triggers/role_diatnce_with_flag_event.hpp"

class collectPawn : public RoleDiatnceWithFlagEvent {
 public:
  // Declared ahead for the map's numbering of its objects; defined by its owner.
  int m_uuid = -1;
};
