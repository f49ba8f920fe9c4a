/*
 * Records triangle draws so that they can be played back later, wholly or for one area. The
 * vertices and indices of the draws lie in two shared arrays, and each draw keeps its ranges in
 * them, its clip, its bounds and a digest of its content. start() must come before a new
 * recording, as it empties what replay() reads.
 */
#include "engine/render/draw_recording.hpp"

#include <algorithm>

#include "engine/render/digest.hpp"

namespace engine {

// Boxes that only share an edge don't meet: one spanning x 0 to 10 misses one that begins at 10.
bool boxesMeet(Rect a, Rect b) { return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h; }

void DrawRecording::start(Vec2 logicalSize) {
  size_ = logicalSize;
  draws_.clear();
  vertices_.clear();
  indices_.clear();
  beginFrame();
}

void DrawRecording::onDrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  if (vertices.empty()) return;
  Draw d;
  d.texture = texture;
  d.firstVertex = static_cast<uint32_t>(vertices_.size());
  d.vertexCount = static_cast<uint32_t>(vertices.size());
  d.firstIndex = static_cast<uint32_t>(indices_.size());
  d.indexCount = static_cast<uint32_t>(indices.size());
  d.clip = clip_;
  Digest digest;
  // The texture's version makes the digest change with its content even though the id stays. The
  // has_value flag tells no clip from a clip equal to an empty Rect.
  digest.add(texture).add(texture != kNoTexture ? textures::info(texture).version : 0u).add(clip_.has_value()).add(clip_.value_or(Rect{}));
  Vec2 lo = vertices[0].position, hi = lo;
  for (const Vertex& v : vertices) {
    digest.add(v.position).add(v.color).add(v.uv);
    lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
    hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
  }
  for (int i : indices) digest.add(i);
  d.digest = digest.value();
  // A box of no size still covers the pixel it is on.
  d.bounds = {lo.x, lo.y, std::max(hi.x - lo.x, 1.0f), std::max(hi.y - lo.y, 1.0f)};
  if (clip_) {
    const float x0 = std::max(d.bounds.x, clip_->x), y0 = std::max(d.bounds.y, clip_->y);
    const float x1 = std::min(d.bounds.x + d.bounds.w, clip_->x + clip_->w), y1 = std::min(d.bounds.y + d.bounds.h, clip_->y + clip_->h);
    // Leaving before the arrays grow keeps a hidden draw from storing anything.
    if (x1 <= x0 || y1 <= y0) return;  // nothing of it shows
    d.bounds = {x0, y0, x1 - x0, y1 - y0};
  }
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  indices_.insert(indices_.end(), indices.begin(), indices.end());
  draws_.push_back(d);
}

void DrawRecording::replay(Renderer& into, Rect area) const {
  bool clipped = false;
  std::optional<Rect> current;
  for (const Draw& d : draws_) {
    if (!boxesMeet(d.bounds, area)) continue;
    if (clipped && d.clip != current) {
      into.popClip();
      clipped = false;
    }
    if (!clipped && d.clip) {
      into.pushClip(*d.clip);
      clipped = true;
      current = d.clip;
    }
    // The indices stay relative to the draw's own first vertex, which is where this span begins.
    into.drawTriangles(d.texture, std::span(vertices_).subspan(d.firstVertex, d.vertexCount),
                       std::span(indices_).subspan(d.firstIndex, d.indexCount));
  }
  if (clipped) into.popClip();
}

}  // namespace engine
