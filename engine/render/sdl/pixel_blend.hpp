#pragma once
// SDL's software blend of a pixel with its own alpha over another (ARGB8888): the colour moved
// towards the source by its alpha over 256, two channels at a time; an alpha of 0 keeps the pixel
// and one of 255 replaces it. Every software path blends with it, so they all agree to the level.
#include <cstdint>

namespace engine {

inline uint32_t blendPixel(uint32_t s, uint32_t d) {
  const uint32_t alpha = s >> 24;
  if (alpha == 0) return d;
  if (alpha == 255) return s;
  uint32_t s1 = s & 0xff00ff, d1 = d & 0xff00ff;
  d1 = (d1 + ((s1 - d1) * alpha >> 8)) & 0xff00ff;
  const uint32_t s2 = s & 0xff00, d2 = d & 0xff00;
  const uint32_t g = (d2 + ((s2 - d2) * alpha >> 8)) & 0xff00;
  const uint32_t dalpha = alpha + ((d >> 24) * (alpha ^ 0xFF) >> 8);
  return d1 | g | dalpha << 24;
}

}  // namespace engine
