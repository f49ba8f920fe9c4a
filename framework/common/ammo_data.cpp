#include "framework/common/ammo_data.hpp"

namespace vorn::Common {

void AmmoData::replaceAttr() {
  replacePlaceholder("%c", m_minAtk);
  replacePlaceholder("%d", m_maxAtk);
  replacePlaceholder("%e", getKangxingAtk(0));
  replacePlaceholder("%f", getKangxingAtk(1));
  replacePlaceholder("%g", getKangxingAtk(2));
}

}  // namespace vorn::Common
