#pragma once
// The back of the world kept as pictures. The still things the world draws first (a map's tile
// layers and the pieces it lays out, see WorldDrawable::drawStill) are painted, with the camera's
// background, into square pictures of the map at screen scale, and each frame the pictures in
// view are copied, unscaled, instead. A picture is painted again only when what it holds changes:
// a thing in it changes (its digest), comes (a hidden object shown) or goes (a rope taken down),
// or the camera's scale or background does; the renderer paints it again too when the window's
// scale changes. A still thing that has changed within the last second is drawn as it is, after
// the pictures, until it keeps still again: so are the things behind it.
#include <cstdint>
#include <span>
#include <unordered_map>

#include "engine/core/math.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/world_drawable.hpp"

namespace engine {

class MapPictures {
 public:
  // Logical pixels on a side of a picture.
  static constexpr float kSide = 256;

  // How many of the items, back to front, go into the pictures: the first ones, while they are
  // still and have kept still. Call once a frame or more; the keeping still is counted in frames.
  size_t stillRun(std::span<WorldDrawable* const> items, int64_t frame);
  // Draws the pictures over the whole screen: the background, then those items.
  void draw(Renderer& renderer, std::span<WorldDrawable* const> items, const Affine& worldToScreen, Color background);

 private:
  struct Track {
    uint64_t digest = 0;
    int64_t changed = -1'000'000;  // frame of the last change
    int64_t seen = 0;
  };

  std::unordered_map<const WorldDrawable*, Track> tracks_;
  int64_t trackedFrame_ = -1;
};

}  // namespace engine
