#pragma once
#include "player/composite_material.hpp"

class Food : public CompositeMaterial {
 public:
  // More power restored sorts first; anything that is not food sorts after this one.
  int CompareTo(const MaterialBase* obj) const override;
  // A strict ordering for sorting a list of foods best first.
  static bool restoresMore(const MaterialBase& a, const MaterialBase& b);
};
