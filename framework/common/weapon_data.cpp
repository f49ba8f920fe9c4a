#include "framework/common/weapon_data.hpp"

namespace vorn::Common {

void WeaponData::replaceAttr() {
  replacePlaceholder("%c", m_minAtk);
  replacePlaceholder("%d", m_maxAtk);
  replacePlaceholder("%e", getKangxingAtk(0));
  replacePlaceholder("%f", getKangxingAtk(1));
  replacePlaceholder("%g", getKangxingAtk(2));
  replacePlaceholder("%n", m_Durability);
}

}  // namespace vorn::Common
