/*
 * Draws each canvas tile by tile, choosing for each tile between a kept picture and live drawing.
 * The canvas is first recorded, then every draw's digest is added to the tiles its bounds cover. A
 * tile whose digest has held still long enough goes through the renderer's kept pictures; the
 * others are replayed under a clip. The history per canvas lives from frame to frame until
 * endFrame drops it.
 */
#include "engine/ui/canvas_pictures.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/time.hpp"
#include "engine/render/digest.hpp"

namespace engine::ui {
namespace {

// Frames a tile must keep still before it is kept in a picture.
constexpr int64_t kSettleFrames = 30;
// Tells the UI's pictures from any other kept by the renderer.
constexpr uint64_t kPictureKind = 0x75692d7069637473ull;

}  // namespace

void CanvasPictures::draw(Renderer& renderer, const Canvas& canvas, const std::function<void(Renderer&)>& walk) {
  Kept& kept = canvases_[&canvas];
  const Vec2 screen = renderer.logicalSize();
  kept.recording.start(screen);
  walk(kept.recording);
  const auto& draws = kept.recording.draws();
  if (draws.empty()) return;

  const int columns = static_cast<int>(std::ceil(screen.x / kTileWidth)), rows = static_cast<int>(std::ceil(screen.y / kTileHeight));
  const size_t tiles = static_cast<size_t>(columns) * rows;
  kept.digests.assign(tiles, 0);
  std::vector<bool> used(tiles, false);
  std::vector<Digest> digests(tiles);
  for (const DrawRecording::Draw& d : draws) {
    const int i0 = std::max(0, static_cast<int>(std::floor(d.bounds.x / kTileWidth)));
    // Taking one off the ceil leaves out a tile touched only at its edge: x 100 with width 140
    // ends at 240 and covers columns 0 and 1, not 2.
    const int i1 = std::min(columns - 1, static_cast<int>(std::ceil((d.bounds.x + d.bounds.w) / kTileWidth)) - 1);
    const int j0 = std::max(0, static_cast<int>(std::floor(d.bounds.y / kTileHeight)));
    const int j1 = std::min(rows - 1, static_cast<int>(std::ceil((d.bounds.y + d.bounds.h) / kTileHeight)) - 1);
    for (int j = j0; j <= j1; ++j) {
      for (int i = i0; i <= i1; ++i) {
        const size_t t = static_cast<size_t>(j) * columns + i;
        digests[t].add(d.digest);
        used[t] = true;
      }
    }
  }
  // The keeping still is counted once a frame, whichever renderers draw it.
  const int64_t frame = Time::frameCount();
  const bool counting = kept.frame != frame;
  kept.frame = frame;
  // Tiles seen for the first time (a canvas opened) go into pictures at once.
  const bool fresh = kept.tiles.size() != tiles;
  if (fresh) kept.tiles.assign(tiles, Tile{});
  for (size_t t = 0; t < tiles; ++t) {
    if (!used[t]) continue;
    Tile& tile = kept.tiles[t];
    const uint64_t digest = digests[t].value();
    if (counting && tile.digest != digest) {
      // A first digest is no change: `changed` keeps its value far in the past, so the tile counts
      // as settled at once.
      if (!fresh && tile.digest != 0) tile.changed = frame;
      tile.digest = digest;
    }
    const int i = static_cast<int>(t % static_cast<size_t>(columns)), j = static_cast<int>(t / static_cast<size_t>(columns));
    KeptPicture picture;
    picture.key = Digest().add(kPictureKind).add(static_cast<const void*>(&canvas)).add(i).add(j).value();
    picture.version = digest;
    // Tiles at the right and bottom are cut to the screen: at a width of 1000 the ninth column is
    // 40 wide.
    picture.area = {i * kTileWidth, j * kTileHeight, std::min(kTileWidth, screen.x - i * kTileWidth), std::min(kTileHeight, screen.y - j * kTileHeight)};
    // Refers to the local picture, so it has to run before this pass of the loop ends.
    const auto paint = [&](Renderer& r) { kept.recording.replay(r, picture.area); };
    if (frame - tile.changed >= kSettleFrames) {
      renderer.drawKept(picture, paint);
    } else {
      // Without the clip, a draw crossing several tiles would be painted whole for each, and a
      // translucent one would blend more than once.
      renderer.pushClip(picture.area);
      paint(renderer);
      renderer.popClip();
    }
  }
}

void CanvasPictures::endFrame(int64_t frame) {
  // At frame 10, canvases last drawn in frame 9 stay and those from frame 8 go.
  std::erase_if(canvases_, [frame](const auto& entry) { return entry.second.frame < frame - 1; });
}

}  // namespace engine::ui
