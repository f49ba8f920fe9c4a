#pragma once
// What every renderer can do: triangles with a texture (or none, for solid colour) at logical
// pixels, y down, origin top-left; clipping to screen rectangles; and, built on those, images
// (simple, nine-sliced, filled), solid rectangles, text and placeholders for missing images.
//
// A frame is beginFrame, any draws, endFrame. Implementations: SdlRenderer (window or
// offscreen) and NullRenderer (records what was drawn).
//
// Renderers that can keep pictures between frames (SdlRenderer, in target textures) let the
// layers above draw what seldom changes once and copy it frame after frame (drawKept).
#include <cstdint>
#include <functional>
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
  int drawCalls = 0;  // triangle lists asked for
  int triangles = 0;
  int textDraws = 0;
  int glyphs = 0;
  int placeholders = 0;
  int culled = 0;  // draws skipped because they lay outside the clip or the screen
  int keptCopies = 0;   // kept pictures copied as they were
  int keptPaints = 0;   // kept pictures painted (again)
};

// A picture a renderer keeps between frames. `key` names it (one picture per key); `version`
// says what it shows: a different version paints it again. `area` is where it lies, in logical
// pixels. An opaque picture is cleared to `clear` before it is painted and hides what is under
// it; any other starts transparent and is blended over.
struct KeptPicture {
  uint64_t key = 0;
  uint64_t version = 0;
  Rect area;
  bool opaque = false;
  Color clear = Color::black();
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual Vec2 logicalSize() const { return {960, 540}; }

  void beginFrame(Color clear = Color::black());
  void endFrame();
  const RenderStats& stats() const { return stats_; }
  // The colour the frame in progress was cleared to.
  Color frameClear() const { return clear_; }

  // The one primitive: indexed triangles, untextured when texture is kNoTexture.
  void drawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices);

  // Clipping rectangles (screen space) nest: each one intersects the one around it.
  void pushClip(Rect screenRect);
  void popClip();
  std::optional<Rect> currentClip() const;
  // The logical rectangle draws can land in now: the clip, else the whole screen (or the kept
  // picture being painted).
  Rect drawArea() const;

  // True when drawKept keeps pictures; otherwise it paints every time, and layers had better
  // draw straight away.
  virtual bool keepsPictures() const { return false; }
  // Shows the kept picture, painting it first with `paint` when it is not kept at that version.
  // `paint` draws in logical pixels as anywhere else; what falls outside the area is cut off.
  void drawKept(const KeptPicture& picture, const std::function<void(Renderer&)>& paint);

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
  virtual void onDrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices) = 0;
  // Kept pictures (renderers that keep them): true when the picture must be painted, and then
  // drawing goes into it until endPicture; showPicture copies it to its area.
  virtual bool beginPicture(const KeptPicture&) { return true; }
  virtual void endPicture() {}
  virtual void showPicture(const KeptPicture&) {}

  // True (and counted) when nothing of the box can show.
  bool culled(Rect screenBounds);
  void submit(TextureId texture, const MeshBuffer& mesh);
  // Draws the mesh of a missing or present texture; false when the texture is missing.
  bool drawableTexture(TextureId texture, const QuadFrame& frame);

  RenderStats stats_;
  MeshBuffer mesh_;
  Color clear_ = Color::black();  // of the frame in progress

 private:
  std::vector<Rect> clips_;
  std::optional<Rect> paintingArea_;  // the kept picture being painted
  std::unordered_map<std::string, TextLayout> placeholderLabels_;
};

// Texture coordinates of a source rectangle given in texture pixels.
Rect uvOfPixels(TextureId texture, Rect pixels);

}  // namespace engine
