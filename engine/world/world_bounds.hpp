#pragma once
// The box round a rectangle carried by a transform (turned, scaled or mirrored), for knowing what
// a drawable covers.
#include <algorithm>

#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"

namespace engine {

inline Rect worldBoundsOf(const Affine& m, Rect local) {
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (Vec2 c : {Vec2{local.x, local.y}, Vec2{local.x + local.w, local.y}, Vec2{local.x, local.y + local.h},
                 Vec2{local.x + local.w, local.y + local.h}}) {
    const Vec2 p = m.apply(c);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
