#pragma once
// Draws nothing and remembers what it was asked to draw, for tests and headless runs.
#include <string>
#include <vector>

#include "engine/render/renderer.hpp"

namespace engine {

struct DrawRecord {
  TextureId texture = kNoTexture;
  Rect bounds;                  // screen box of the triangles
  Color color;                  // colour of the first vertex
  int triangles = 0;
  std::optional<Rect> clip;
};

struct TextRecord {
  std::string text;  // the text without markup, as laid out
  Rect bounds;       // screen box of the glyphs
  Color tint;
  int glyphs = 0;
};

struct PlaceholderRecord {
  std::string path;
  Rect bounds;
};

class NullRenderer final : public Renderer {
 public:
  explicit NullRenderer(Vec2 logicalSize = {960, 540}) : size_(logicalSize) {}

  Vec2 logicalSize() const override { return size_; }
  void drawText(const TextLayout& layout, const QuadFrame& frame, Color tint) override;
  void drawPlaceholder(const QuadFrame& frame, std::string_view label) override;

  // Records of the frame in progress or the last one ended; cleared by beginFrame.
  const std::vector<DrawRecord>& draws() const { return draws_; }
  const std::vector<TextRecord>& texts() const { return texts_; }
  const std::vector<PlaceholderRecord>& placeholders() const { return placeholders_; }
  int framesEnded() const { return framesEnded_; }
  Color lastClearColor() const { return clear_; }

  // Off: keep only the statistics (benchmarks of the layers above).
  void setRecording(bool on) { recording_ = on; }

  // True when some text drawn this frame contains the given piece.
  bool drewText(std::string_view piece) const;

 protected:
  void onDrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
  void onBeginFrame(Color clear) override;
  void onEndFrame() override { ++framesEnded_; }
  void applyClip(const std::optional<Rect>& screenRect) override { clip_ = screenRect; }

 private:
  Vec2 size_;
  std::optional<Rect> clip_;
  std::vector<DrawRecord> draws_;
  std::vector<TextRecord> texts_;
  std::vector<PlaceholderRecord> placeholders_;
  int framesEnded_ = 0;
  Color clear_;
  bool recording_ = true;
  bool inPlaceholder_ = false;
};

}  // namespace engine
