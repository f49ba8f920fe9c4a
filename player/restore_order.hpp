#pragma once
// The "best first" ordering of food (by power restored) and medicine (by HP restored).
// The comparable interface puts an item of another class after the receiver whichever way it
// is asked, which is no ordering a sort may rely on; best picks sort with restoresMore instead:
// items of the kind first, most restored first, and everything else after them as equals, so a
// stable sort keeps the bag's order among equals.
#include "framework/common/restore_data.hpp"
#include "player/material_base.hpp"

namespace restore_order {

using Field = float vorn::Common::RestoreData::*;

template <class Kind>
float restored(const Kind& item, Field field) {
  auto rec = item.template getMaterialData<vorn::Common::RestoreData>();
  return rec ? (*rec).*field : 0.0f;
}

// CompareTo of the kind: -1 for nothing or another class, else the negated comparison.
template <class Kind>
int compareTo(const Kind& self, const MaterialBase* obj, Field field) {
  auto* other = dynamic_cast<const Kind*>(obj);
  if (!other) return -1;
  const float a = restored(self, field), b = restored(*other, field);
  return a > b ? -1 : (a < b ? 1 : 0);
}

template <class Kind>
bool restoresMore(const MaterialBase& a, const MaterialBase& b, Field field) {
  auto* ka = dynamic_cast<const Kind*>(&a);
  auto* kb = dynamic_cast<const Kind*>(&b);
  if (!ka) return false;
  if (!kb) return true;
  return restored(*ka, field) > restored(*kb, field);
}

}  // namespace restore_order
