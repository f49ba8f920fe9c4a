#pragma once
// How the software paths blend a pixel with its own alpha over one of the frame (ARGB8888): each
// colour channel moved towards the source by its alpha, taken as a share of 256 (255 counting as
// all of it), so a clear pixel keeps the frame's and a full one replaces it; the frame's alpha
// stays (the frame is opaque). That is SDL's blend of its copies to within a level, without its
// branches.
#include <cstdint>

namespace engine {

inline uint32_t blendPixel(uint32_t s, uint32_t d) {
  uint32_t a = s >> 24;
  a += a >> 7;
  const uint32_t keep = 256 - a;
  const uint32_t rb = (((s & 0xff00ff) * a + (d & 0xff00ff) * keep) >> 8) & 0xff00ff;
  const uint32_t g = (((s & 0xff00) * a + (d & 0xff00) * keep) >> 8) & 0xff00;
  return (d & 0xff000000) | rb | g;
}

}  // namespace engine
