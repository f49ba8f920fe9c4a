#pragma once
// The fire, poison and electric damage that weapons and ammunition add to a hit.
#include <cstddef>
#include <vector>

namespace vorn::Common {

class ElementAttack {
 public:
  std::vector<int> m_kangxingAtk;  // by Kangxing_leixing: fire 0, poison 1, electric 2

  void newkangxingAtk(int n) { m_kangxingAtk.assign(static_cast<std::size_t>(n < 0 ? 0 : n), 0); }
  void setKangxingAtk(int idx, int v) {
    if (idx >= 0 && static_cast<std::size_t>(idx) < m_kangxingAtk.size()) m_kangxingAtk[static_cast<std::size_t>(idx)] = v;
  }
  // 0 for an element the record has no entry for.
  int getKangxingAtk(int idx) const {
    return idx >= 0 && static_cast<std::size_t>(idx) < m_kangxingAtk.size() ? m_kangxingAtk[static_cast<std::size_t>(idx)] : 0;
  }
};

}  // namespace vorn::Common
