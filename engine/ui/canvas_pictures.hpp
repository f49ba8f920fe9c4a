#pragma once
// The UI's canvases kept as pictures, where the renderer keeps pictures. Each canvas is recorded as
// it would be drawn (draw_recording.hpp) and its screen cut into tiles; a tile whose draws have
// not changed for a while (the frames, icons and labels of the HUD) is copied from a picture of it,
// painted again when a draw in it changes (a widget redrawn, a number counting), while a tile that
// keeps changing (a ring filling, a skeleton playing) is drawn as it is. The tiles do not overlap,
// so the canvas comes out as if drawn whole.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_recording.hpp"
#include "engine/render/renderer.hpp"

namespace engine::ui {

class Canvas;

class CanvasPictures {
 public:
  static constexpr float kTileWidth = 120, kTileHeight = 108;

  // Draws the canvas: `walk` draws it into the renderer it is given.
  void draw(Renderer& renderer, const Canvas& canvas, const std::function<void(Renderer&)>& walk);
  // Once a frame, after the canvases: forgets canvases no longer drawn.
  void endFrame(int64_t frame);

 private:
  struct Tile {
    uint64_t digest = 0;           // 0: not drawn in yet
    int64_t changed = -1'000'000;  // frame of the last change
  };
  struct Kept {
    DrawRecording recording;
    std::vector<Tile> tiles;
    std::vector<uint64_t> digests;  // this frame's, per tile
    int64_t frame = -1;
  };

  std::unordered_map<const Canvas*, Kept> canvases_;
};

}  // namespace engine::ui
