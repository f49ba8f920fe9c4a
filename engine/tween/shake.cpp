/*
 * Draws a zigzag list of offsets once, which is then sampled by progress without further random
 * numbers.
 */
#include "engine/tween/shake.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<Vec2> shakeOffsets(float duration, Vec2 strength, int vibrato, float randomness, bool fadeOut,
                               std::mt19937& random) {
  // A vibrato of 10 over 0.5 s gives 5 segments and 6 offsets; both ends stay zero because the
  // loop fills 1 to 4.
  const int jolts = std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * std::max(0.0f, duration))));
  randomness = std::clamp(randomness, 0.0f, 180.0f);
  std::uniform_real_distribution<float> start(0, 360), spread(-randomness, randomness);
  std::vector<Vec2> offsets(static_cast<size_t>(jolts) + 1);
  float angle = start(random);
  for (int i = 1; i < jolts; ++i) {
    const float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(jolts) : 1.0f;
    const Vec2 dir{std::cos(angle * kDeg2Rad), std::sin(angle * kDeg2Rad)};
    offsets[static_cast<size_t>(i)] = scaled(dir, strength) * fade;
    // Half a turn plus or minus the spread: 0 keeps the jolts on one line, 180 allows any
    // direction.
    angle += 180 + spread(random);
  }
  return offsets;
}

Vec2 shakeOffsetAt(const std::vector<Vec2>& offsets, float p) {
  if (offsets.size() < 2) return {};
  const float segments = static_cast<float>(offsets.size() - 1);
  const float x = std::clamp(p, 0.0f, 1.0f) * segments;
  // At p = 1, x equals the segment count; the cap keeps i + 1 inside the list.
  const auto i = std::min(static_cast<size_t>(x), offsets.size() - 2);
  return lerp(offsets[i], offsets[i + 1], x - static_cast<float>(i));
}

}  // namespace engine
