/*
 * Passes replacePlaceholders the values for letters c to g: both attack bounds, then
 * getKangxingAtk(0) to (2).
 */
#include "framework/common/ammo_data.hpp"

namespace vorn::Common {

void AmmoData::replaceAttr() {
  replacePlaceholders(
      {{'c', m_minAtk}, {'d', m_maxAtk}, {'e', getKangxingAtk(0)}, {'f', getKangxingAtk(1)}, {'g', getKangxingAtk(2)}});
}

}  // namespace vorn::Common
