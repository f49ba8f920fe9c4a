#pragma once
// A hostile creature on a map. Declared here only as far as the map root uses it; the combat
// code defines it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "framework/scripts/base_script.hpp"
#include "world/maps/monster_data.hpp"

namespace engine {
class SkeletonAnimation;
}

class Monster : public BaseScript {
 public:
  // Declared ahead for the map root's respawn records, hour windows, corpses and loot; defined by its owner.
  std::shared_ptr<MonsterData> m_md = std::make_shared<MonsterData>();
  int m_showTimeLimiteUp = -1;
  int m_showTimeLimiteDown = -1;
  std::string m_monsterName;      // the display name once awake
  std::string m_monsternamekey;   // its text key
  engine::Ref<engine::SkeletonAnimation> m_spineAnimation;
  std::string m_animationDie = "die";
  std::vector<int> m_collectMaterialIdx;
  std::vector<int> m_collectMaterialNum;
  int DiedCinema = -1;
  void showIn();
  void showOut();
};
