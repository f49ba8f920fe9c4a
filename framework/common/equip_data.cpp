/*
 * Keeps an armour piece's defences and resistances and writes them into its description.
 */
#include "framework/common/equip_data.hpp"

namespace vorn::Common {
namespace {
// Guards both arrays: a bad index is ignored on writing and reads as 0.
bool inRange(int idx) { return idx >= 0 && idx < 3; }
}  // namespace

void EquipData::setDefense(int typeidx, int v) {
  if (inRange(typeidx)) m_defense[static_cast<size_t>(typeidx)] = v;
}
int EquipData::getDefense(int typeidx) const { return inRange(typeidx) ? m_defense[static_cast<size_t>(typeidx)] : 0; }
void EquipData::setKangxingDef(int idx, int v) {
  if (inRange(idx)) m_kangxingDef[static_cast<size_t>(idx)] = v;
}
// A stored 25 reads as 0.25, while replaceAttr prints 25.
float EquipData::getKangxingDef(int idx) const {
  return inRange(idx) ? static_cast<float>(m_kangxingDef[static_cast<size_t>(idx)]) / 100.0f : 0.0f;
}

void EquipData::replaceAttr() {
  // With no 'c' or 'd' here, sentences holding "%c" or "%d" are dropped.
  replacePlaceholders({{'n', m_Durability},
                       {'h', m_defense[0]},
                       {'i', m_defense[1]},
                       {'j', m_defense[2]},
                       {'k', m_kangxingDef[0]},
                       {'l', m_kangxingDef[1]},
                       {'m', m_kangxingDef[2]}});
}

}  // namespace vorn::Common
