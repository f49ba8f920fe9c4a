/*
 * Moves an armour piece's wear up or down, capped by its record's full durability, which counts as
 * 0 when no record is found.
 */
#include "player/equip.hpp"

#include <algorithm>

#include "framework/common/equip_data.hpp"

int Equip::maxDurability() const {
  auto rec = getMaterialData<vorn::Common::EquipData>();
  return rec ? rec->Durability() : 0;
}

int Equip::addDurability(int num) {
  m_curAttr.m_curDurability = std::min(m_curAttr.m_curDurability + num, maxDurability());
  return m_curAttr.m_curDurability;
}

float Equip::useEquip(int num) {
  // 5 minus 8 gives -3, stored as 0.
  m_curAttr.m_curDurability = std::max(0, std::min(m_curAttr.m_curDurability - num, maxDurability()));
  return 0;
}
