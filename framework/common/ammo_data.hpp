#pragma once
#include "framework/common/attack_type.hpp"
#include "framework/common/element_attack.hpp"
#include "framework/common/material_data.hpp"

namespace vorn::Common {

// Ammunition; the attack kind names the weapons it fits (arrow, bullet, or bait for a rod).
class AmmoData : public MaterialData, public ElementAttack {
 public:
  int m_minAtk = 0;
  int m_maxAtk = 0;
  vorn::attack_type m_atkType = vorn::attack_typ_normal;

  void replaceAttr() override;
};

}  // namespace vorn::Common
