#pragma once
#include <string>
#include <vector>

#include "framework/common/attack_type.hpp"
#include "framework/common/element_attack.hpp"
#include "framework/common/material_data.hpp"
#include "framework/common/repair_attrs.hpp"

namespace vorn::Common {

class WeaponData : public MaterialData, public ElementAttack, public RepairAttrs {
 public:
  float m_atkDis = 0;
  double m_MaxChargeTime = 0;  // seconds to a full charge
  int m_minAtk = 0;
  int m_maxAtk = 0;
  vorn::attack_type m_atkType = vorn::attack_typ_normal;
  float m_wpHeight = 0;  // weight factor in the player's speed
  int m_atkHeight = 0;
  std::vector<int> m_buffProbability;      // percent, by position of m_buffType
  std::vector<int> m_buffType;             // position 0 bleeding, 1 stun; on when > 0
  std::vector<int> m_KangxingProbability;  // percent: 0 burning on fire, 1 shock on electric
  std::vector<std::string> m_boneName;     // attachment points on the player's skeleton
  std::vector<std::string> m_boneimg;      // image of each point, under "weapons/"
  std::string m_spineAnima;                // prefix of the player's animations with this weapon
  int angleMin = 0;                        // spread at full charge, degrees
  int angleMax = 0;                        // spread at no charge
  int bulletNum = 1;
  float mBeatback = 0;
  float mBeatbackDelay = 0;

  void replaceAttr() override;
};

}  // namespace vorn::Common
