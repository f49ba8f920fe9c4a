/*
 * Ranks foods by the power their records restore, handing both comparisons to the restore_order
 * code with that field selected.
 */
#include "player/food.hpp"

#include "player/restore_order.hpp"

int Food::CompareTo(const MaterialBase* obj) const {
  return restore_order::compareTo(*this, obj, &vorn::Common::RestoreData::m_addPlayerPower);
}

bool Food::restoresMore(const MaterialBase& a, const MaterialBase& b) {
  return restore_order::restoresMore<Food>(a, b, &vorn::Common::RestoreData::m_addPlayerPower);
}
