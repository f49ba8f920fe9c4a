#pragma once
// What food and medicine give back when used. The two kinds hold the same fields and differ
// only in the page and sound they get, so they share this record.
#include <vector>

#include "framework/common/material_data.hpp"

namespace vorn::Common {

class RestoreData : public MaterialData {
 public:
  float m_addPlayerHp = 0;
  float m_addPlayerPower = 0;
  std::vector<int> mRemoveBuffer{0, 0, 0};  // 1 removes: position 0 burning, 1 poison, 2 bleeding

  void replaceAttr() override;
};

}  // namespace vorn::Common
