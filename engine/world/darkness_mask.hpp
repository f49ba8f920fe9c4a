#pragma once
// The picture of the darkness: every pixel the darkness colour, its alpha the darkness strength,
// except around light holes, where the alpha falls to nothing. A hole is clear inside
// radius - softEdge and blends back into the dark over the last softEdge pixels; overlapping
// holes light each other (the brightest wins).
#include <cstdint>
#include <span>

#include "engine/core/math.hpp"

namespace engine {

struct LightHole {
  Vec2 center;   // screen pixels
  float radius;  // screen pixels
};

struct MaskImage {
  uint32_t* pixels;  // ARGB8888 rows
  int width, height;
  int pitch;         // pixels per row
  float scale;       // screen pixels per mask pixel
};

void buildDarknessMask(const MaskImage& image, Color darkness, float softEdge, std::span<const LightHole> holes);

}  // namespace engine
