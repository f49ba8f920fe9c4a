#pragma once
// A picture in memory that the software paths draw into themselves (ARGB8888 rows), and a box
// of its pixels.
#include <cstdint>

namespace engine {

struct PixelPicture {
  uint32_t* pixels = nullptr;
  int pitch = 0;  // pixels a row
  int width = 0, height = 0;
};

struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1)
};

}  // namespace engine
