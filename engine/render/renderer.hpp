#pragma once
// What every renderer can do: triangles with a texture (or none, for solid colour) at logical
// pixels, y down, origin top-left; clipping to screen rectangles; and, built on those, images
// (simple, nine-sliced, filled), solid rectangles, text and placeholders for missing images.
//
// A frame is beginFrame, any draws, endFrame. Implementations: SdlRenderer (window or
// offscreen) and NullRenderer (records what was drawn).
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/image_mesh.hpp"
#include "engine/render/quad_frame.hpp"
#include "engine/render/text_layout.hpp"
#include "engine/render/texture_registry.hpp"
#include "engine/render/vertex.hpp"

namespace engine {

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
  int textDraws = 0;
  int glyphs = 0;
  int placeholders = 0;
  int culled = 0;  // draws skipped because they lay outside the clip or the screen
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual Vec2 logicalSize() const { return {960, 540}; }

  void beginFrame(Color clear = Color::black());
  void endFrame();
  const RenderStats& stats() const { return stats_; }

  // The one primitive: indexed triangles, untextured when texture is kNoTexture.
  virtual void drawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices) = 0;

  // Clipping rectangles (screen space) nest: each one intersects the one around it.
  void pushClip(Rect screenRect);
  void popClip();
  std::optional<Rect> currentClip() const;

  void drawRect(const QuadFrame& frame, Color color);
  void drawImage(TextureId texture, const QuadFrame& frame, Color color, Rect uv = kFullUv);
  void drawSliced(TextureId texture, const QuadFrame& frame, Color color, bool fillCenter = true, Rect uv = kFullUv);
  void drawFilled(TextureId texture, const QuadFrame& frame, Color color, const ImageFill& fill, Rect uv = kFullUv);
  // Glyphs take their colour times the tint; glyphs coloured by markup keep their colour and
  // take only the tint's alpha.
  virtual void drawText(const TextLayout& layout, const QuadFrame& frame, Color tint);
  // A box that says which image is missing; drawn instead of any image whose file is absent.
  virtual void drawPlaceholder(const QuadFrame& frame, std::string_view label);

 protected:
  virtual void onBeginFrame(Color clear) = 0;
  virtual void onEndFrame() = 0;
  virtual void applyClip(const std::optional<Rect>& screenRect) = 0;

  // True (and counted) when nothing of the box can show.
  bool culled(Rect screenBounds);
  void submit(TextureId texture, const MeshBuffer& mesh);
  // Draws the mesh of a missing or present texture; false when the texture is missing.
  bool drawableTexture(TextureId texture, const QuadFrame& frame);

  RenderStats stats_;
  MeshBuffer mesh_;

 private:
  std::vector<Rect> clips_;
  std::unordered_map<std::string, TextLayout> placeholderLabels_;
};

// Texture coordinates of a source rectangle given in texture pixels.
Rect uvOfPixels(TextureId texture, Rect pixels);

}  // namespace engine
