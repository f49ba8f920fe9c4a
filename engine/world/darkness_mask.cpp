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
  const uint32_t clear = ramp[0];
  uint32_t* const pixels = image.pixels;
  const int width = image.width, height = image.height, pitch = image.pitch;
  for (const LightHole& hole : holes) {
    if (hole.radius <= 0) continue;
    const Vec2 c = hole.center / image.scale;
    const float r = hole.radius / image.scale;
    const float inner = std::max(r - edge / image.scale, 0.0f);
    const int y0 = std::max(0, static_cast<int>(std::floor(c.y - r))), y1 = std::min(height - 1, static_cast<int>(std::ceil(c.y + r)));
    for (int y = y0; y <= y1; ++y) {
      const float dy = y + 0.5f - c.y;
      if (dy * dy >= r * r) continue;
      uint32_t* const row = pixels + static_cast<ptrdiff_t>(y) * pitch;
      // Each row crosses the hole once: a clear middle between two stretches of soft edge.
      const float half = std::sqrt(r * r - dy * dy);
      const int x0 = std::max(0, static_cast<int>(std::floor(c.x - half)));
      const int x1 = std::min(width - 1, static_cast<int>(std::ceil(c.x + half)));
      int m0 = x1 + 1, m1 = x1;  // the clear middle, [m0, m1]
      if (dy * dy < inner * inner) {
        const float clearHalf = std::sqrt(inner * inner - dy * dy);
        m0 = std::max(x0, static_cast<int>(std::ceil(c.x - clearHalf - 0.5f)));
        m1 = std::min(x1, static_cast<int>(std::floor(c.x + clearHalf - 0.5f)));
      }
      // Every pixel has the same colour below its alpha, so the smaller value is the smaller
      // alpha: the brighter of what is there and this hole is kept.
      auto edgeAt = [&](int x) {
        const float dx = x + 0.5f - c.x;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d < r) row[x] = std::min(row[x], ramp[static_cast<int>(std::max(d - inner, 0.0f) / (r - inner) * kSteps)]);
      };
      for (int x = x0; x < std::min(m0, x1 + 1); ++x) edgeAt(x);
      for (int x = m0; x <= m1; ++x) row[x] = std::min(row[x], clear);
      for (int x = std::max(m1 + 1, x0); x <= x1; ++x) edgeAt(x);
    }
  }
}

}  // namespace engine
