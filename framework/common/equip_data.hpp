#pragma once
#include <array>

#include "framework/common/material_data.hpp"
#include "framework/common/repair_attrs.hpp"

namespace vorn::Common {

// An armour piece; its kind (1 to 5) is the armour slot.
class EquipData : public MaterialData, public RepairAttrs {
 public:
  std::array<int, 3> m_defense{};      // by defense_type: normal, light, heavy
  std::array<int, 3> m_kangxingDef{};  // fire, poison, electric resistance in hundredths

  void setDefense(int typeidx, int v);
  int getDefense(int typeidx) const;
  void setKangxingDef(int idx, int v);
  // The resisted fraction (stored hundredths / 100).
  float getKangxingDef(int idx) const;

  void replaceAttr() override;
};

}  // namespace vorn::Common
