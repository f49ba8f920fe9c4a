#include "engine/world/map_pictures.hpp"

#include <cmath>
#include <vector>

#include "engine/render/digest.hpp"

namespace engine {
namespace {

// Frames a still thing must keep still before it goes back into the pictures.
constexpr int64_t kSettleFrames = 60;
// Tells the map's pictures from any other kept by the renderer.
constexpr uint64_t kPictureKind = 0x6d61702d70696373ull;

struct PixelBox {
  float x0, y0, x1, y1;
};

}  // namespace

size_t MapPictures::stillRun(std::span<WorldDrawable* const> items, int64_t frame) {
  if (frame != trackedFrame_) {
    trackedFrame_ = frame;
    for (WorldDrawable* d : items) {
      if (!d->drawStill()) continue;
      const uint64_t digest = d->drawDigest();
      auto [it, first] = tracks_.try_emplace(d);
      Track& t = it->second;
      // A thing seen for the first time (a map loaded, an object shown) goes in at once.
      if (!first && t.digest != digest) t.changed = frame;
      t.digest = digest;
      t.seen = frame;
    }
    std::erase_if(tracks_, [frame](const auto& entry) { return entry.second.seen != frame; });
  }
  size_t n = 0;
  while (n < items.size() && items[n]->drawStill()) {
    auto it = tracks_.find(items[n]);
    if (it == tracks_.end() || frame - it->second.changed < kSettleFrames) break;
    ++n;
  }
  return n;
}

void MapPictures::draw(Renderer& renderer, std::span<WorldDrawable* const> items, const Affine& worldToScreen, Color background) {
  // The pictures are squares of the map's own pixels at this scale, so they stay put as the
  // camera moves: a map pixel p is on screen at p + (tx, ty).
  const float scale = worldToScreen.a;
  const Vec2 shift{worldToScreen.tx, worldToScreen.ty};
  const Rect screen = renderer.drawArea();
  const int i0 = static_cast<int>(std::floor((screen.x - shift.x) / kSide));
  const int i1 = static_cast<int>(std::floor((screen.x + screen.w - shift.x) / kSide));
  const int j0 = static_cast<int>(std::floor((screen.y - shift.y) / kSide));
  const int j1 = static_cast<int>(std::floor((screen.y + screen.h - shift.y) / kSide));
  const int columns = i1 - i0 + 1, rows = j1 - j0 + 1;
  if (columns <= 0 || rows <= 0) return;

  std::vector<PixelBox> boxes;
  boxes.reserve(items.size());
  std::vector<Digest> versions(static_cast<size_t>(columns) * rows);
  for (Digest& v : versions) v.add(scale).add(background).add(renderer.frameClear());
  for (WorldDrawable* d : items) {
    const Rect b = d->drawWorldBounds();
    const PixelBox box{b.x * scale, -(b.y + b.h) * scale, (b.x + b.w) * scale, -b.y * scale};
    boxes.push_back(box);
    const uint64_t digest = d->drawDigest();
    for (int j = std::max(j0, static_cast<int>(std::floor(box.y0 / kSide))); j <= std::min(j1, static_cast<int>(std::floor(box.y1 / kSide))); ++j)
      for (int i = std::max(i0, static_cast<int>(std::floor(box.x0 / kSide))); i <= std::min(i1, static_cast<int>(std::floor(box.x1 / kSide))); ++i)
        versions[static_cast<size_t>(j - j0) * columns + (i - i0)].add(static_cast<const void*>(d)).add(digest);
  }
  for (int j = j0; j <= j1; ++j) {
    for (int i = i0; i <= i1; ++i) {
      KeptPicture picture;
      picture.key = Digest().add(kPictureKind).add(i).add(j).value();
      picture.version = versions[static_cast<size_t>(j - j0) * columns + (i - i0)].value();
      picture.area = {i * kSide + shift.x, j * kSide + shift.y, kSide, kSide};
      picture.opaque = true;
      picture.clear = renderer.frameClear();
      const PixelBox cell{i * kSide, j * kSide, (i + 1) * kSide, (j + 1) * kSide};
      renderer.drawKept(picture, [&](Renderer& r) {
        r.drawRect(QuadFrame::fromRect(picture.area), background);
        for (size_t k = 0; k < items.size(); ++k) {
          const PixelBox& b = boxes[k];
          if (b.x1 < cell.x0 || b.x0 > cell.x1 || b.y1 < cell.y0 || b.y0 > cell.y1) continue;
          items[k]->drawWorld(r, worldToScreen);
        }
      });
    }
  }
}

}  // namespace engine
