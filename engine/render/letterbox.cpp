/*
 * Fits the logical screen into the output by the smaller of the two ratios, so neither side
 * overflows.
 */
#include "engine/render/letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::fit(Vec2 output, Vec2 logical) {
  Letterbox box;
  box.logical = logical;
  box.output = output;
  if (output.x <= 0 || output.y <= 0 || logical.x <= 0 || logical.y <= 0) return box;
  box.scale = std::min(output.x / logical.x, output.y / logical.y);
  // For 1280x1024 the scale is 1.333, the picture 1280x720 and the offset (0, 152).
  box.offset = {std::floor((output.x - logical.x * box.scale) / 2), std::floor((output.y - logical.y * box.scale) / 2)};
  return box;
}

Rect Letterbox::toOutput(Rect r) const {
  Vec2 p = toOutput(Vec2{r.x, r.y});
  return {p.x, p.y, r.w * scale, r.h * scale};
}

}  // namespace engine
