/*
 * Turns a region's size, scale, rotation and offset into four corners, scaling first, then
 * rotating, then moving.
 */
#include "engine/skeleton/region_attachment.hpp"

namespace engine {

void RegionAttachment::updateCorners() {
  float hw = width * scaleX / 2, hh = height * scaleY / 2;
  corners = {Vec2{-hw, -hh}, Vec2{hw, -hh}, Vec2{hw, hh}, Vec2{-hw, hh}};
  for (Vec2& c : corners) c = rotated(c, rotation) + Vec2{x, y};
}

}  // namespace engine
