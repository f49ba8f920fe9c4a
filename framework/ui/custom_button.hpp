#pragma once
// The game's button with press and release events (onPointDown, onPointUp).
#include "framework/ui/pointer_button.hpp"

class CustomButton : public PointerButton {
 public:
  static void reflect(engine::Fields<CustomButton>& f) { f.inherit<PointerButton>(); }
};
