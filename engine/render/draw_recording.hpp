#pragma once
// A renderer that keeps what it is asked to draw, to draw it later or again: the triangle lists
// with the clips they were drawn in, each with its screen box and a digest of all it holds. A
// layer recorded each frame can tell from the digests which parts of its picture changed, and
// replay only the draws that fall in a part (into a kept picture of that part, or straight on).
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/renderer.hpp"

namespace engine {

class DrawRecording final : public Renderer {
 public:
  struct Draw {
    TextureId texture = kNoTexture;
    uint32_t firstVertex = 0, vertexCount = 0;
    uint32_t firstIndex = 0, indexCount = 0;
    std::optional<Rect> clip;  // screen space, as drawn
    Rect bounds;               // screen box of the triangles, within the clip
    uint64_t digest = 0;       // of the texture (and its version), the triangles and the clip
  };

  // Forgets what was recorded; the draws to come are for a screen of that size.
  void start(Vec2 logicalSize);
  Vec2 logicalSize() const override { return size_; }
  const std::vector<Draw>& draws() const { return draws_; }

  // Draws the recorded draws whose boxes meet the area into the renderer, in order, each in its
  // clip (and the renderer's own).
  void replay(Renderer& into, Rect area) const;

 protected:
  void onBeginFrame(Color) override {}
  void onEndFrame() override {}
  void applyClip(const std::optional<Rect>& screenRect) override { clip_ = screenRect; }
  void onDrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices) override;

 private:
  Vec2 size_{960, 540};
  std::optional<Rect> clip_;
  std::vector<Draw> draws_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

// Whether two screen boxes share any of the screen.
bool boxesMeet(Rect a, Rect b);

}  // namespace engine
