/*
 * Turns rectangles, images, text and placeholders into triangles. A draw first drops out when it
 * is fully transparent or culled, then builds quads into the shared mesh_, which submit passes
 * through drawTriangles to the backend's onDrawTriangles. The clip stack holds rectangles that are
 * already intersected, so its top alone is the clip in force, and the backend hears of changes
 * through applyClip. Counters restart in beginFrame, so they can still be read after endFrame.
 */
#include "engine/render/renderer.hpp"

#include <algorithm>

namespace engine {
namespace {

constexpr Color kPlaceholderFill = Color::fromBytes(255, 0, 255, 90);
constexpr Color kPlaceholderEdge = Color::fromBytes(255, 0, 255, 255);
constexpr int kPlaceholderFontSize = 12;

// Rectangles that merely touch count as not overlapping. For example {0,0,10,10} and {6,4,10,10}
// share {6,4,4,6}.
std::optional<Rect> intersect(Rect a, Rect b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return std::nullopt;
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void Renderer::beginFrame(Color clear) {
  stats_ = {};
  clear_ = clear;
  // Clips left over from a frame that never reached endFrame are dropped here, so they cannot cut
  // the new one.
  clips_.clear();
  applyClip(std::nullopt);
  onBeginFrame(clear);
}

void Renderer::endFrame() {
  clips_.clear();
  applyClip(std::nullopt);
  onEndFrame();
}

void Renderer::pushClip(Rect r) {
  // The stack must grow even when nothing overlaps, or the matching popClip would remove the outer
  // clip. The zero-sized rectangle pushed instead makes culled reject draws until it is popped.
  if (!clips_.empty()) r = intersect(r, clips_.back()).value_or(Rect{r.x, r.y, 0, 0});
  if (r.w < 0) r.w = 0;
  if (r.h < 0) r.h = 0;
  clips_.push_back(r);
  applyClip(r);
}

void Renderer::popClip() {
  if (clips_.empty()) return;
  clips_.pop_back();
  // After the last pop this passes nullopt, which lifts clipping altogether.
  applyClip(currentClip());
}

std::optional<Rect> Renderer::currentClip() const {
  if (clips_.empty()) return std::nullopt;
  return clips_.back();
}

Rect Renderer::drawArea() const {
  if (!clips_.empty()) return clips_.back();
  const Vec2 screen = logicalSize();
  return Rect{0, 0, screen.x, screen.y};
}

void Renderer::drawKept(const KeptPicture& picture, const std::function<void(Renderer&)>& paint) {
  // Tested against the clip around the picture, so one that cannot be seen is neither painted nor
  // copied.
  if (culled(picture.area)) return;
  if (!keepsPictures() || paintingArea_) {
    // Nothing is kept (or a picture is being painted already): the picture is drawn as it is.
    pushClip(picture.area);
    if (picture.opaque) drawRect(QuadFrame::fromRect(picture.area), picture.clear);
    paint(*this);
    popClip();
    return;
  }
  if (beginPicture(picture)) {
    ++stats_.keptPaints;
    std::vector<Rect> outside;
    // The surrounding clips are set aside because the picture outlives this frame: cut by today's
    // clip, it would show a hole once the clip moves. With the stack empty, the picture's own area
    // becomes the outermost clip.
    outside.swap(clips_);
    // While this is set, a drawKept called from inside paint takes the direct path above, so
    // pictures never nest.
    paintingArea_ = picture.area;
    pushClip(picture.area);
    paint(*this);
    // Putting the whole stack back also discards any clip that paint pushed and did not pop.
    clips_ = std::move(outside);
    paintingArea_.reset();
    endPicture();
    // The outer clip has to be in force again before showPicture, since the copy on screen is cut
    // by it even though the painting was not.
    applyClip(currentClip());
  } else {
    ++stats_.keptCopies;
  }
  showPicture(picture);
}

void Renderer::drawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  if (indices.empty()) return;
  ++stats_.drawCalls;
  stats_.triangles += static_cast<int>(indices.size() / 3);
  onDrawTriangles(texture, vertices, indices);
}

// The comparisons are strict, so a box touching the edge is kept: with an area 960 wide from 0, a
// box at x 960 passes and one at 961 is culled. An area without width or height culls everything.
bool Renderer::culled(Rect bounds) {
  const Rect area = drawArea();
  // Zero-sized boxes of real content (a text's ink, a thin line) still show when inside.
  bool outside = bounds.x > area.x + area.w || bounds.y > area.y + area.h || bounds.x + bounds.w < area.x ||
                 bounds.y + bounds.h < area.y || area.w <= 0 || area.h <= 0;
  if (outside) ++stats_.culled;
  return outside;
}

void Renderer::submit(TextureId texture, const MeshBuffer& mesh) { drawTriangles(texture, mesh.vertices, mesh.indices); }

// When this returns false the placeholder has already been drawn, so callers just return.
bool Renderer::drawableTexture(TextureId texture, const QuadFrame& frame) {
  if (texture == kNoTexture) return true;
  const TextureInfo& info = textures::info(texture);
  if (!info.missing) return true;
  drawPlaceholder(frame, info.path);
  return false;
}

void Renderer::drawRect(const QuadFrame& frame, Color color) {
  if (color.a <= 0 || culled(frame.bounds())) return;
  // mesh_ is shared by the draws to reuse its storage, so each one must clear it before building.
  mesh_.clear();
  buildSimpleMesh(mesh_, frame, kFullUv, color);
  submit(kNoTexture, mesh_);
}

void Renderer::drawImage(TextureId texture, const QuadFrame& frame, Color color, Rect uv) {
  if (color.a <= 0 || culled(frame.bounds()) || !drawableTexture(texture, frame)) return;
  mesh_.clear();
  buildSimpleMesh(mesh_, frame, uv, color);
  submit(texture, mesh_);
}

void Renderer::drawSliced(TextureId texture, const QuadFrame& frame, Color color, bool fillCenter, Rect uv) {
  if (color.a <= 0 || culled(frame.bounds()) || !drawableTexture(texture, frame)) return;
  const TextureInfo& info = textures::info(texture);
  mesh_.clear();
  if (texture == kNoTexture || info.border.empty()) {
    buildSimpleMesh(mesh_, frame, uv, color);
  } else {
    // The slices are measured on the part of the texture in use: a 64 pixel wide texture with uv.w
    // 0.5 gives a source width of 32.
    Vec2 source{info.width * uv.w, info.height * uv.h};
    // At 100 pixels per unit borders keep their size, at 200 they are halved; a value of zero or
    // less falls back to 1.
    float borderScale = info.pixelsPerUnit > 0 ? 100.0f / info.pixelsPerUnit : 1.0f;
    buildSlicedMesh(mesh_, frame, uv, source, info.border, borderScale, color, fillCenter);
  }
  submit(texture, mesh_);
}

void Renderer::drawFilled(TextureId texture, const QuadFrame& frame, Color color, const ImageFill& fill, Rect uv) {
  if (color.a <= 0 || culled(frame.bounds()) || !drawableTexture(texture, frame)) return;
  mesh_.clear();
  buildFilledMesh(mesh_, frame, uv, color, fill);
  submit(texture, mesh_);
}

void Renderer::drawText(const TextLayout& layout, const QuadFrame& frame, Color tint) {
  if (layout.glyphs.empty() || tint.a <= 0) return;
  // Culling goes by the ink, not the frame, because glyphs need not fill the frame or stay inside
  // it.
  if (culled(frame.sub(layout.inkBounds).bounds())) return;
  ++stats_.textDraws;
  stats_.glyphs += static_cast<int>(layout.glyphs.size());
  // Glyphs come grouped by page almost always; one batch per run of the same page.
  size_t i = 0;
  // The inner loop takes at least one glyph, so this ends. Pages A, A, B, A make three batches,
  // which keeps the glyphs in their order.
  while (i < layout.glyphs.size()) {
    TextureId page = layout.glyphs[i].page;
    mesh_.clear();
    for (; i < layout.glyphs.size() && layout.glyphs[i].page == page; ++i) {
      const PlacedGlyph& g = layout.glyphs[i];
      QuadFrame box = frame.sub(g.box);
      // Marked-up colours stay as written; only the tint's alpha fades them.
      buildSimpleMesh(mesh_, box, g.uv, g.fromMarkup ? g.color.withAlpha(g.color.a * tint.a) : g.color * tint);
    }
    submit(page, mesh_);
  }
}

void Renderer::drawPlaceholder(const QuadFrame& frame, std::string_view label) {
  // Counted before culling, so the number includes placeholders that lie out of view.
  ++stats_.placeholders;
  if (culled(frame.bounds())) return;
  mesh_.clear();
  buildSimpleMesh(mesh_, frame, kFullUv, kPlaceholderFill);
  // Edges are 2 thick but at most half the shorter side: a box 3 high gets 1.5, so top and bottom
  // strips meet without crossing.
  const float w = frame.size.x, h = frame.size.y, t = std::min(2.0f, std::min(w, h) / 2);
  buildSimpleMesh(mesh_, frame.sub({0, 0, w, t}), kFullUv, kPlaceholderEdge);
  buildSimpleMesh(mesh_, frame.sub({0, h - t, w, t}), kFullUv, kPlaceholderEdge);
  buildSimpleMesh(mesh_, frame.sub({0, 0, t, h}), kFullUv, kPlaceholderEdge);
  buildSimpleMesh(mesh_, frame.sub({w - t, 0, t, h}), kFullUv, kPlaceholderEdge);
  submit(kNoTexture, mesh_);

  // Layouts are cached by label and whole-pixel size, as in "a.png#64x32", because the centred
  // layout depends on both. Boxes that differ by less than a pixel can share one.
  std::string key(label);
  key += '#';
  key += std::to_string(static_cast<int>(w)) + "x" + std::to_string(static_cast<int>(h));
  auto it = placeholderLabels_.find(key);
  if (it == placeholderLabels_.end()) {
    TextSettings settings;
    settings.fontSize = kPlaceholderFontSize;
    settings.richText = false;
    settings.alignment = TextAnchor::MiddleCenter;
    settings.color = Color::white();
    it = placeholderLabels_.emplace(key, layoutText(label, settings, {w, h})).first;
  }
  // A label too long for its box is cut at the box instead of running over its neighbours.
  pushClip(frame.bounds());
  drawText(it->second, frame, Color::white());
  popClip();
}

Rect uvOfPixels(TextureId texture, Rect pixels) {
  const TextureInfo& info = textures::info(texture);
  // Without a known size there is nothing to divide by, so the whole texture is used. Otherwise
  // {64,32,128,64} in a 256x128 texture becomes {0.25,0.25,0.5,0.5}.
  if (info.width <= 0 || info.height <= 0) return kFullUv;
  return {pixels.x / info.width, pixels.y / info.height, pixels.w / info.width, pixels.h / info.height};
}

}  // namespace engine
