#pragma once
// Copying images and filling boxes straight into a picture in memory, for SDL's software
// renderer: the pixels its blitters make, to within a level (pixel_blend.hpp), at a fraction of
// their cost. Everything is held to the clip.
#include <cstdint>

#include "engine/render/sdl/pixel_picture.hpp"

namespace engine {

struct PixelImage {
  const uint32_t* pixels = nullptr;  // ARGB8888, the first pixel of the part shown
  int pitch = 0;                     // pixels a row
  int width = 0, height = 0;
  bool opaque = false;               // every alpha is full: copied over, not blended
  bool premultiplied = false;        // its colours are already times its alpha (a painted picture)
  uint32_t tint = 0xFFFFFFFF;        // ARGB its pixels are tinted by as they are laid (not premultiplied ones)
};

// The image with its top-left corner at (x, y). A tinted image is tinted pixel by pixel as it is
// blended, so that an image shown fading (its alpha changing every frame) needs no copy a frame.
void copyImage(const PixelPicture& into, const PixelBox& clip, const PixelImage& image, int x, int y);
// The box in one colour (ARGB), blended unless its alpha is full.
void fillBox(const PixelPicture& into, const PixelBox& clip, PixelBox box, uint32_t argb);

}  // namespace engine
