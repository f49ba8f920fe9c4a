#pragma once
// The game draws at a fixed logical size (960x540) scaled uniformly into whatever the window
// is, centred, with bars on the sides that do not match its shape.
#include "engine/core/math.hpp"

namespace engine {

struct Letterbox {
  Vec2 logical{960, 540};
  Vec2 output{960, 540};  // the drawable in pixels
  float scale = 1;
  Vec2 offset;            // output pixel of the logical origin

  static Letterbox fit(Vec2 output, Vec2 logical = {960, 540});

  Vec2 toLogical(Vec2 outputPixel) const { return (outputPixel - offset) / scale; }
  Vec2 toOutput(Vec2 logicalPoint) const { return offset + logicalPoint * scale; }
  Rect toOutput(Rect logicalRect) const;
  bool inside(Vec2 logicalPoint) const {
    return logicalPoint.x >= 0 && logicalPoint.y >= 0 && logicalPoint.x < logical.x && logicalPoint.y < logical.y;
  }
};

}  // namespace engine
