#pragma once
// Filling textured, tinted triangles straight into a picture in memory (ARGB8888), for SDL's
// software renderer, whose own triangle filler takes some twenty nanoseconds a pixel. The pixels
// come out as that filler makes them: the texture sampled at each pixel's centre, nearest texel,
// its coordinates spanning the texture's first to last texel; the tint multiplied in and the result
// blended as SDL blends its copies (pixel_blend.hpp). An untextured triangle shades between its
// corners' colours; a textured one takes its first corner's. A triangle covers the pixels whose
// centres lie inside it; of two triangles sharing an edge, exactly one takes the pixels on it, so
// a see-through quad blends once.
#include <cstdint>

#include "engine/core/math.hpp"
#include "engine/render/sdl/pixel_picture.hpp"
#include "engine/render/vertex.hpp"

namespace engine {

struct FillTexture {
  const uint32_t* pixels = nullptr;  // null for a solid colour
  int pitch = 0;                     // pixels a row
  int width = 0, height = 0;
};

// Fills the triangle into the picture within the clip; vertices in the picture's pixels.
void fillTriangle(const PixelPicture& into, const PixelBox& clip, const FillTexture& texture, const Vertex& a,
                  const Vertex& b, const Vertex& c);

}  // namespace engine
