/*
 * Ranks medicines by the HP their records restore, handing both comparisons to the restore_order
 * code with that field selected.
 */
#include "player/medicine.hpp"

#include "player/restore_order.hpp"

int Medicine::CompareTo(const MaterialBase* obj) const {
  return restore_order::compareTo(*this, obj, &vorn::Common::RestoreData::m_addPlayerHp);
}

bool Medicine::restoresMore(const MaterialBase& a, const MaterialBase& b) {
  return restore_order::restoresMore<Medicine>(a, b, &vorn::Common::RestoreData::m_addPlayerHp);
}
