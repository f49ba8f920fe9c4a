#include "engine/skeleton/curve.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// One coordinate of the cubic with ends 0 and 1 and control values p1, p2.
float cubic(float s, float p1, float p2) {
  float u = 1 - s;
  return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
}

float cubicSlope(float s, float p1, float p2) {
  float u = 1 - s;
  return 3 * u * u * p1 + 6 * u * s * (p2 - p1) + 3 * s * s * (1 - p2);
}

}  // namespace

Curve Curve::step() {
  Curve c;
  c.kind_ = Kind::Step;
  return c;
}

Curve Curve::bezier(float x1, float y1, float x2, float y2) {
  Curve c;
  c.kind_ = Kind::Bezier;
  c.x1_ = std::clamp(x1, 0.0f, 1.0f);
  c.y1_ = y1;
  c.x2_ = std::clamp(x2, 0.0f, 1.0f);
  c.y2_ = y2;
  return c;
}

float Curve::apply(float t) const {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (kind_) {
    case Kind::Linear: return t;
    case Kind::Step: return t >= 1 ? 1.0f : 0.0f;
    case Kind::Bezier: break;
  }
  // Find s with x(s) = t: Newton steps from s = t, kept inside a shrinking bracket so that a
  // flat slope cannot throw it out; x is monotonic because the control x values are in 0..1.
  float lo = 0, hi = 1, s = t;
  for (int i = 0; i < 12; ++i) {
    float x = cubic(s, x1_, x2_) - t;
    if (std::fabs(x) < 1e-6f) break;
    if (x > 0) hi = s; else lo = s;
    float slope = cubicSlope(s, x1_, x2_);
    float next = slope > 1e-6f ? s - x / slope : (lo + hi) / 2;
    s = (next > lo && next < hi) ? next : (lo + hi) / 2;
  }
  return cubic(s, y1_, y2_);
}

}  // namespace engine
