/*
 * Keeps painted pictures in memory by key. A caller asks holds, repaints between beginPainting and
 * endPainting when the answer is no, then takes image for the blit; endFrame counts frames and
 * drops what has gone unshown.
 */
#include "engine/render/sdl/memory_pictures.hpp"

#include <algorithm>

namespace engine {
namespace {

// Frames a picture may go unshown before it is let go (a map scrolled away and back within this
// finds its pictures still there).
constexpr uint64_t kUnshownFrames = 180;

}  // namespace

bool MemoryPictures::holds(uint64_t key, uint64_t version, int width, int height, bool opaque) const {
  auto it = pictures_.find(key);
  if (it == pictures_.end()) return false;
  const Picture& p = it->second;
  return p.version == version && p.width == width && p.height == height && p.opaque == opaque;
}

// An entry is reused or made. The returned pixels belong to it and last until the key is painted
// again or endFrame drops it.
PixelPicture MemoryPictures::beginPainting(uint64_t key, uint64_t version, int width, int height, bool opaque, uint32_t clear) {
  Picture& p = pictures_[key];
  p.version = version;
  p.width = width;
  p.height = height;
  p.opaque = p.solid = opaque;
  p.lastShown = frame_;
  p.pixels.assign(static_cast<size_t>(width) * height, opaque ? clear | 0xFF000000u : 0u);
  return {p.pixels.data(), width, width, height};
}

void MemoryPictures::endPainting(uint64_t key) {
  auto it = pictures_.find(key);
  if (it == pictures_.end()) return;
  Picture& p = it->second;
  p.solid = p.opaque || std::all_of(p.pixels.begin(), p.pixels.end(), [](uint32_t c) { return (c >> 24) == 0xFF; });
}

PixelImage MemoryPictures::image(uint64_t key) {
  auto it = pictures_.find(key);
  if (it == pictures_.end()) return {};
  Picture& p = it->second;
  p.lastShown = frame_;
  // Full alpha leaves colours unchanged by premultiplying, so a solid picture goes out as a plain
  // one.
  return {p.pixels.data(), p.width, p.width, p.height, p.solid, !p.solid};
}

void MemoryPictures::endFrame() {
  ++frame_;
  // A picture last shown in frame 10 goes when frame_ reaches 191, as 10 + 180 < 191.
  std::erase_if(pictures_, [this](const auto& entry) { return entry.second.lastShown + kUnshownFrames < frame_; });
}

}  // namespace engine
