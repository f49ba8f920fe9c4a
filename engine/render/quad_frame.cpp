/*
 * Takes the extremes of the four mapped corners, so rotated or mirrored frames also get a box of
 * non-negative size.
 */
#include "engine/render/quad_frame.hpp"

#include <algorithm>

namespace engine {

Rect QuadFrame::bounds() const {
  Vec2 corners[4] = {atNormalized(0, 0), atNormalized(1, 0), atNormalized(1, 1), atNormalized(0, 1)};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const auto& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
