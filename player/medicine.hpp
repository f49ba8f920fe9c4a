#pragma once
#include "player/composite_material.hpp"

class Medicine : public CompositeMaterial {
 public:
  // More HP restored sorts first; anything that is not medicine sorts after this one.
  int CompareTo(const MaterialBase* obj) const override;
  // A strict ordering for sorting a list of medicines best first.
  static bool restoresMore(const MaterialBase& a, const MaterialBase& b);
};
