/*
 * Pairs the placeholder letters c to g and n with the weapon's own numbers and hands them to
 * replacePlaceholders.
 */
#include "framework/common/weapon_data.hpp"

namespace vorn::Common {

void WeaponData::replaceAttr() {
  replacePlaceholders({{'c', m_minAtk},
                       {'d', m_maxAtk},
                       {'e', getKangxingAtk(0)},
                       {'f', getKangxingAtk(1)},
                       {'g', getKangxingAtk(2)},
                       {'n', m_Durability}});
}

}  // namespace vorn::Common
