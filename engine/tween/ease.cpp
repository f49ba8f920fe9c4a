/*
 * Turns linear progress into eased progress through closed formulas picked by a switch. The longer
 * curves have helpers written in one direction, and mirrored makes an in curve from an out curve
 * or the reverse. Progress is clamped first, so helpers get values from 0 to 1, though back and
 * elastic results may leave that range.
 */
#include "engine/tween/ease.hpp"

#include <cmath>

#include "engine/core/math.hpp"

namespace engine {
namespace {

// Four parabolas that meet at height 1. Since n = d * d, the second, centred at 1.5 / d, gives
// 0.25 + 0.75 = 1 at t = 1 / d, just where the first one ends.
float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float outElastic(float t) {
  // The formula gives about 1.0005 at t = 1, so the ends are returned exactly.
  if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
  constexpr float c = 2 * kPi / 3;
  return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c) + 1;
}

float inOutElastic(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
  constexpr float c = 2 * kPi / 4.5f;
  const float s = std::sin((20 * t - 11.125f) * c);
  // Both halves give 0.5 at t = 0.5, where s is -1.
  return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * s) / 2 : std::pow(2.0f, -20 * t + 10) * s / 2 + 1;
}

float inBack(float t, float s) { return t * t * ((s + 1) * t - s); }

float inOutBack(float t, float s) {
  const float s2 = s * 1.525f;
  if (t < 0.5f) {
    const float u = 2 * t;
    return u * u * ((s2 + 1) * u - s2) / 2;
  }
  const float u = 2 * t - 2;
  return (u * u * ((s2 + 1) * u + s2) + 2) / 2;
}

// The "out" form of an "in" curve is its mirror through the centre.
template <class F>
float mirrored(F in, float t) {
  return 1 - in(1 - t);
}

}  // namespace

float evaluateEase(Ease ease, float t, float overshoot) {
  t = clamp01(t);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return mirrored([](float u) { return u * u * u; }, t);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
    case Ease::InBack: return inBack(t, overshoot);
    case Ease::OutBack: return mirrored([overshoot](float u) { return inBack(u, overshoot); }, t);
    case Ease::InOutBack: return inOutBack(t, overshoot);
    case Ease::InElastic: return mirrored(outElastic, t);
    case Ease::OutElastic: return outElastic(t);
    case Ease::InOutElastic: return inOutElastic(t);
    case Ease::InBounce: return mirrored(outBounce, t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
  }
  // Reached for a value outside the enumerators, which then eases linearly.
  return t;
}

}  // namespace engine
