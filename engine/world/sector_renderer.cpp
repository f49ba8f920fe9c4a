/*
 * Builds a circular sector as a coloured triangle mesh in screen space on each draw and hands it
 * to the renderer without a texture. The component is in the world draw list while it is enabled.
 */
#include "engine/world/sector_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/component_registry.hpp"
#include "engine/core/transform.hpp"

namespace engine {

void SectorRenderer::setFloat(std::string_view name, float value) {
  if (name == "_Angle") gapDegrees = value;
}

void SectorRenderer::drawWorld(Renderer& renderer, const Affine& worldToScreen) {
  const float sweep = std::clamp(360.0f - gapDegrees, 0.0f, 360.0f);
  if (sweep <= 0 || radius <= 0 || color.a <= 0) return;
  const Affine m = worldToScreen * transform().localToWorld();
  // A step spans at most 6 degrees: a gap of 90 leaves a sweep of 270, so 45 steps. Very small
  // sweeps still get 2.
  const int steps = std::max(2, static_cast<int>(std::ceil(sweep / 6)));
  const float start = 90.0f * 3.14159265f / 180;
  const float step = sweep * 3.14159265f / 180 / static_cast<float>(steps);
  // A rim wider than the radius is cut off at the centre.
  const float inner = std::max(0.0f, radius - rimWidth);
  const Color rim{color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, color.a};
  mesh_.clear();
  const int centre = mesh_.add(m.apply({0, 0}), color, {});
  for (int i = 0; i <= steps; ++i) {
    const float a = start + step * static_cast<float>(i);
    const Vec2 dir{std::cos(a), std::sin(a)};
    mesh_.add(m.apply(dir * inner), color, {});
    mesh_.add(m.apply(dir * radius), rim, {});
  }
  for (int i = 0; i < steps; ++i) {
    // With centre at 0, step i = 1 uses in0 = 3, out0 = 4, in1 = 5 and out1 = 6. One triangle
    // fills the inside in the plain colour, two fill the rim band.
    const int in0 = centre + 1 + 2 * i, out0 = in0 + 1, in1 = in0 + 2, out1 = in0 + 3;
    mesh_.indices.insert(mesh_.indices.end(), {centre, in0, in1, in0, out0, out1, in0, out1, in1});
  }
  renderer.drawTriangles(kNoTexture, mesh_.vertices, mesh_.indices);
}

void SectorRenderer::onEnable() { WorldDrawList::join(*this); }
void SectorRenderer::onDisable() { WorldDrawList::leave(*this); }

void SectorRenderer::reflect(Fields<SectorRenderer>& f) {
  f.add("color", &SectorRenderer::color)
      .add("radius", &SectorRenderer::radius)
      .add("gapDegrees", &SectorRenderer::gapDegrees)
      .add("rimWidth", &SectorRenderer::rimWidth)
      .add("sortingLayer", &SectorRenderer::sortingLayer)
      .add("sortingOrder", &SectorRenderer::sortingOrder);
}

ENGINE_COMPONENT(SectorRenderer)

}  // namespace engine
