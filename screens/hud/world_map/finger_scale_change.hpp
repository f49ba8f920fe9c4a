#pragma once
// Pinch zoom for a layout node: two fingers moving apart enlarge it, moving together shrink it,
// one hundredth of its scale per pixel of change in their distance; the scale stays strictly
// between 1 and 2 on both axes (a step that would leave that range is refused whole). On the
// desktop the mouse wheel over the node zooms by the same rule, a wheel step counting as ten
// pixels. The layout attaches it; no code calls it.
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

class FingerScaleChange : public engine::Component {
 public:
  // The two touches' distance (screen pixels) at the last frame of this pinch in which one of
  // them moved; 0 before a pinch's first move.
  float m_lastDis = 0;

  static constexpr float kPixelsPerScale = 100;
  static constexpr float kWheelStepPixels = 10;

  // Grows both axes by delta when the result stays strictly between 1 and 2.
  void applyDelta(float delta);

  static void reflect(engine::Fields<FingerScaleChange>&) {}

 protected:
  void update() override;

 private:
  bool pointerOver() const;
};
