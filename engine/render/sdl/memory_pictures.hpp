#pragma once
// The pictures a software renderer that draws into memory keeps between frames (see KeptPicture in
// renderer.hpp): pictures in memory themselves, painted by the same software paths as the frame and
// copied into it. A transparent one is cleared to nothing and holds premultiplied colours once
// painted (blending over nothing multiplies each colour by its alpha), and is laid over the frame
// so. Pictures not shown for a while are let go.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/sdl/pixel_blits.hpp"
#include "engine/render/sdl/pixel_picture.hpp"

namespace engine {

class MemoryPictures {
 public:
  // Whether the picture of the key is kept as asked (version, size, kind).
  bool holds(uint64_t key, uint64_t version, int width, int height, bool opaque) const;
  // The picture of the key made ready and cleared for painting: opaque ones to the colour (ARGB),
  // others to nothing.
  PixelPicture beginPainting(uint64_t key, uint64_t version, int width, int height, bool opaque, uint32_t clear);
  // After painting: a transparent picture that came out solid is copied over the frame, not blended.
  void endPainting(uint64_t key);
  // The picture of the key to copy into the frame; none (no pixels) when it is not kept.
  PixelImage image(uint64_t key);
  // Once a frame: pictures unshown for long are let go.
  void endFrame();
  size_t count() const { return pictures_.size(); }

 private:
  struct Picture {
    std::vector<uint32_t> pixels;
    uint64_t version = 0;
    int width = 0, height = 0;
    bool opaque = false;  // asked for as opaque
    bool solid = false;   // every pixel's alpha full
    uint64_t lastShown = 0;
  };

  std::unordered_map<uint64_t, Picture> pictures_;
  uint64_t frame_ = 0;
};

}  // namespace engine
