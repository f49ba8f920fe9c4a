#pragma once
// Clips everything below an object to its rectangle (the screen box around it when the object
// is rotated), for drawing and for touches. RectMask2D clips only; Mask also draws its own
// graphic unless showMaskGraphic is off.
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace engine::ui {

class RectMask2D : public Component {
 public:
  static void reflect(Fields<RectMask2D>&) {}
};

class Mask : public Component {
 public:
  bool showMaskGraphic = true;
  static void reflect(Fields<Mask>& f) { f.add("showMaskGraphic", &Mask::showMaskGraphic); }
};

}  // namespace engine::ui
