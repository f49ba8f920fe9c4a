/*
 * Keeps a weapon's wear as a count that repair and use both cap at its record's full durability.
 */
#include "player/weapon.hpp"

#include <algorithm>

#include "framework/common/weapon_data.hpp"

int Weapon::maxDurability() const {
  auto rec = getMaterialData<vorn::Common::WeaponData>();
  // Without a record the cap is 0, so a repair cannot lift the count above 0.
  return rec ? rec->Durability() : 0;
}

float Weapon::addWeaponDuravility(int n) {
  m_curAttr.m_curDurability = std::min(m_curAttr.m_curDurability + n, maxDurability());
  return static_cast<float>(m_curAttr.m_curDurability);
}

float Weapon::useWeapin(int num) {
  m_curAttr.m_curDurability = std::min(m_curAttr.m_curDurability - num, maxDurability());
  return 0;
}
