#pragma once
// The test map of the navigation tests, in world units:
//   a room 20 x 10 with a pillar (4..6, 2..8) and, at x 10..11, a wall with a one-unit door at
//   y 4.5..5.5; and an island 25..30 x 0..5 that no way reaches.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/nav/nav_geometry.hpp"

namespace engine::test {

inline NavOutline box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

inline const std::vector<Rect>& testObstacles() {
  static const std::vector<Rect> rects{{4, 2, 2, 6}, {10, -1, 1, 5.5f}, {10, 5.5f, 1, 5.5f}};
  return rects;
}

inline NavGeometry testMap() {
  NavGeometry g;
  g.walkable = {box(0, 0, 20, 10), box(25, 0, 30, 5)};
  for (const Rect& r : testObstacles()) g.obstacles.push_back(box(r.x, r.y, r.x + r.w, r.y + r.h));
  return g;
}

// True when the segment a-b passes through the inside of the rectangle shrunk by `inset`.
inline bool crossesRect(Vec2 a, Vec2 b, Rect r, float inset) {
  float x0 = r.x + inset, y0 = r.y + inset, x1 = r.x + r.w - inset, y1 = r.y + r.h - inset;
  float t0 = 0, t1 = 1;
  Vec2 d = b - a;
  auto clip = [&](float p, float q) {
    if (p == 0) return q >= 0;
    float t = q / p;
    if (p < 0) t0 = std::max(t0, t); else t1 = std::min(t1, t);
    return t0 <= t1;
  };
  return clip(-d.x, a.x - x0) && clip(d.x, x1 - a.x) && clip(-d.y, a.y - y0) && clip(d.y, y1 - a.y);
}

}  // namespace engine::test
