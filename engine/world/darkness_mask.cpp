#include "engine/world/darkness_mask.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

uint32_t argb(Color c, float alpha) {
  auto byte = [](float v) { return static_cast<uint32_t>(std::lround(clamp01(v) * 255.0f)); };
  return byte(alpha) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

}  // namespace

void buildDarknessMask(const MaskImage& image, Color darkness, float softEdge, std::span<const LightHole> holes) {
  const uint32_t dark = argb(darkness, darkness.a);
  for (int y = 0; y < image.height; ++y) std::fill_n(image.pixels + y * image.pitch, image.width, dark);
  if (darkness.a <= 0) return;
  // Alpha steps of the soft edge, from clear to full darkness, so each pixel looks one up.
  constexpr int kSteps = 256;
  uint32_t ramp[kSteps + 1];
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    ramp[i] = argb(darkness, darkness.a * t * t * (3 - 2 * t));
  }
  const float edge = std::max(softEdge, 0.0f);
  for (const LightHole& hole : holes) {
    if (hole.radius <= 0) continue;
    const Vec2 c = hole.center / image.scale;
    const float r = hole.radius / image.scale, soft = edge / image.scale;
    const float inner = std::max(r - soft, 0.0f);
    const int x0 = std::max(0, static_cast<int>(std::floor(c.x - r))), x1 = std::min(image.width - 1, static_cast<int>(std::ceil(c.x + r)));
    const int y0 = std::max(0, static_cast<int>(std::floor(c.y - r))), y1 = std::min(image.height - 1, static_cast<int>(std::ceil(c.y + r)));
    for (int y = y0; y <= y1; ++y) {
      uint32_t* row = image.pixels + y * image.pitch;
      const float dy = y + 0.5f - c.y;
      for (int x = x0; x <= x1; ++x) {
        const float dx = x + 0.5f - c.x;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d >= r) continue;
        const float t = d <= inner || r <= inner ? 0 : (d - inner) / (r - inner);
        const uint32_t shade = ramp[static_cast<int>(t * kSteps)];
        // Keep the brighter of what is there and this hole: the smaller alpha.
        if ((shade >> 24) < (row[x] >> 24)) row[x] = shade;
      }
    }
  }
}

}  // namespace engine
