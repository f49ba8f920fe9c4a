#pragma once
// One group of a boss's attack sequences: each entry lists animation names separated by ",".
#include <string>
#include <vector>

#include "engine/core/fields.hpp"

class AttackAnimationGroupArray {
 public:
  std::vector<std::string> m_atkAnimationGroup;

  static void reflect(engine::Fields<AttackAnimationGroupArray>& f) {
    f.add("m_atkAnimationGroup", &AttackAnimationGroupArray::m_atkAnimationGroup);
  }
};
