#pragma once
// Where a rectangle of local pixels lands on the screen: its top-left corner and the screen
// step of one local pixel to the right and one down. Rotation, scale and mirroring of the
// owning object are all in the two steps, so every image, slice, fill and text is built in
// local pixels and mapped with at().
#include "engine/core/math.hpp"

namespace engine {

struct QuadFrame {
  Vec2 origin;          // screen position of the local top-left corner
  Vec2 right{1, 0};     // screen step of one local pixel to the right
  Vec2 down{0, 1};      // screen step of one local pixel down
  Vec2 size;            // local width and height

  constexpr Vec2 at(Vec2 local) const { return origin + right * local.x + down * local.y; }
  constexpr Vec2 atNormalized(float u, float v) const { return at({u * size.x, v * size.y}); }

  static constexpr QuadFrame fromRect(Rect r) { return {{r.x, r.y}, {1, 0}, {0, 1}, {r.w, r.h}}; }
  // The same frame restricted to a local sub-rectangle.
  constexpr QuadFrame sub(Rect local) const { return {at({local.x, local.y}), right, down, {local.w, local.h}}; }
  // True when the frame is an unrotated, unmirrored screen rectangle.
  constexpr bool axisAligned() const { return right.y == 0 && down.x == 0 && right.x > 0 && down.y > 0; }
  // The screen-space bounding box.
  Rect bounds() const;
};

}  // namespace engine
