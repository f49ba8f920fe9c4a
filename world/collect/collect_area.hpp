#pragma once
// A collect point. Declared here only as far as the map root uses it (a dying monster's loot
// becomes a collect point on its corpse); the collect code defines it.
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "world/triggers/role_diatnce_with_flag_event.hpp"

class CollectArea : public RoleDiatnceWithFlagEvent {
 public:
  // Declared ahead for the corpses the map root makes; defined by its owner.
  std::vector<int> m_collectMaterialIdx;
  std::vector<int> m_collectMaterialNum;
  float m_flushDelta = -1;
  float m_collectNeedTime = 0;
  engine::Ref<engine::GameObject> m_Render;
  int m_uuid = -1;
  // Made at run time: its record is not kept in the map state.
  void setDynamic();
};
