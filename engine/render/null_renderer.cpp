/*
 * Keeps records of a frame in place of pixels. Drawing still runs through the base Renderer, which
 * calls back into onDrawTriangles, and beginning a frame empties the records.
 */
#include "engine/render/null_renderer.hpp"

#include <algorithm>

namespace engine {

void NullRenderer::onBeginFrame(Color clear) {
  clear_ = clear;
  draws_.clear();
  texts_.clear();
  placeholders_.clear();
}

void NullRenderer::onDrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  if (!recording_ || vertices.empty()) return;
  // Starting from the first vertex needs a non-empty list, which the check above ensures.
  float minX = vertices[0].position.x, maxX = minX, minY = vertices[0].position.y, maxY = minY;
  for (const auto& v : vertices) {
    minX = std::min(minX, v.position.x);
    maxX = std::max(maxX, v.position.x);
    minY = std::min(minY, v.position.y);
    maxY = std::max(maxY, v.position.y);
  }
  draws_.push_back({texture, {minX, minY, maxX - minX, maxY - minY}, vertices[0].color,
                    static_cast<int>(indices.size() / 3), clip_});
}

void NullRenderer::drawText(const TextLayout& layout, const QuadFrame& frame, Color tint) {
  const int before = stats_.textDraws;
  Renderer::drawText(layout, frame, tint);
  // An unchanged count means the base class drew no text, so nothing is recorded. Text drawn as
  // part of a placeholder is left out too.
  if (!recording_ || stats_.textDraws == before || inPlaceholder_) return;
  texts_.push_back({layout.text, frame.sub(layout.inkBounds).bounds(), tint, static_cast<int>(layout.glyphs.size())});
}

void NullRenderer::drawPlaceholder(const QuadFrame& frame, std::string_view label) {
  if (recording_) placeholders_.push_back({std::string(label), frame.bounds()});
  // Raised only around the base call, so that a label drawn there does not appear among the texts.
  inPlaceholder_ = true;
  Renderer::drawPlaceholder(frame, label);
  inPlaceholder_ = false;
}

bool NullRenderer::drewText(std::string_view piece) const {
  return std::any_of(texts_.begin(), texts_.end(),
                     [&](const TextRecord& t) { return t.text.find(piece) != std::string::npos; });
}

}  // namespace engine
