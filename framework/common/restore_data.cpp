/*
 * Puts the health and power that food and medicine restore into their descriptions as whole
 * numbers.
 */
#include "framework/common/restore_data.hpp"

#include <cmath>

namespace vorn::Common {
namespace {
// Drops the fraction towards zero, so 12.9 gives 12 and -12.9 gives -12. NaN and infinity become
// 0, since converting them to an integer is undefined.
int64_t truncated(float v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int64_t>(std::trunc(static_cast<double>(v)));
}
}  // namespace

void RestoreData::replaceAttr() {
  replacePlaceholders({{'a', truncated(m_addPlayerHp)}, {'b', truncated(m_addPlayerPower)}});
}

}  // namespace vorn::Common
