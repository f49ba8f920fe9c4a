/*
 * Turns images into triangles appended to a MeshBuffer. Shapes are worked out in fractions of the
 * frame, then each point is mapped to the screen by the QuadFrame and to the texture by uvAt.
 * Simple and straight fills end in addUnitQuad, sliced images build up to nine quads, and radial
 * fills build a fan of triangles.
 */
#include "engine/render/image_mesh.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// A point of the unit square, u right and v down, and its texture coordinate.
struct UnitPoint {
  float u, v;
};

Vec2 uvAt(Rect uv, float u, float v) { return {uv.x + uv.w * u, uv.y + uv.h * v}; }

// Position and texture use the same fractions, so a partial quad crops the picture and does not
// squeeze it. Empty ranges add nothing.
void addUnitQuad(MeshBuffer& mesh, const QuadFrame& frame, Rect uv, Color color, float u0, float v0, float u1, float v1) {
  if (u1 <= u0 || v1 <= v0) return;
  const Vec2 corners[4] = {frame.atNormalized(u0, v0), frame.atNormalized(u1, v0), frame.atNormalized(u1, v1),
                           frame.atNormalized(u0, v1)};
  const Vec2 uvs[4] = {uvAt(uv, u0, v0), uvAt(uv, u1, v0), uvAt(uv, u1, v1), uvAt(uv, u0, v1)};
  mesh.addQuad(corners, uvs, color);
}

struct RadialSetup {
  float centerX, centerY;  // y up, unit square
  float startDegrees;
  float sweepDegrees;      // full range of the method
};

// Gives the fan's centre and starting angle, in degrees counterclockwise from the right. Each
// table angle for the 90 and 180 methods points to the middle of the sweep, so the start lies half
// a sweep to one side: bottom left has 45, which starts at 90 clockwise or at 0 counterclockwise.
RadialSetup radialSetup(const ImageFill& fill) {
  // Wraps any origin into 0 to 3, negative ones too: -1 becomes 3 and 5 becomes 1.
  const int o = ((fill.origin % 4) + 4) % 4;
  switch (fill.method) {
    case FillMethod::Radial90: {
      constexpr std::array<std::array<float, 3>, 4> corners{{{0, 0, 45}, {0, 1, -45}, {1, 1, -135}, {1, 0, 135}}};
      const auto& c = corners[o];
      return {c[0], c[1], fill.clockwise ? c[2] + 45 : c[2] - 45, 90};
    }
    case FillMethod::Radial180: {
      constexpr std::array<std::array<float, 3>, 4> edges{{{0.5f, 0, 90}, {0, 0.5f, 0}, {0.5f, 1, -90}, {1, 0.5f, 180}}};
      const auto& e = edges[o];
      return {e[0], e[1], fill.clockwise ? e[2] + 90 : e[2] - 90, 180};
    }
    default: {
      constexpr std::array<float, 4> starts{-90, 0, 90, 180};
      return {0.5f, 0.5f, starts[o], 360};
    }
  }
}

// Where a ray from a point inside the unit square (y up) leaves it.
std::array<float, 2> rayExit(float cx, float cy, float degrees) {
  const float dx = std::cos(degrees * kDeg2Rad), dy = std::sin(degrees * kDeg2Rad);
  float t = 1e9f;
  // A nearly zero component is skipped. From (0.5, 0) at 180 degrees, rounding can leave dy
  // slightly below zero, which would give t = 0 and collapse the ray onto its start.
  if (std::fabs(dx) > 1e-6f) t = std::min(t, ((dx > 0 ? 1 : 0) - cx) / dx);
  if (std::fabs(dy) > 1e-6f) t = std::min(t, ((dy > 0 ? 1 : 0) - cy) / dy);
  return {std::clamp(cx + dx * t, 0.0f, 1.0f), std::clamp(cy + dy * t, 0.0f, 1.0f)};
}

// Example: Radial360 from the bottom, clockwise, amount 0.25. The start is -90 degrees and the
// sweep 90, so the rim runs from (0.5, 0) through the corner (0, 0), passed at 45, to (0, 0.5),
// making two triangles.
void buildRadial(MeshBuffer& mesh, const QuadFrame& frame, Rect uv, Color color, const ImageFill& fill, float amount) {
  const RadialSetup s = radialSetup(fill);
  const float sweep = s.sweepDegrees * amount;
  const float dir = fill.clockwise ? -1.0f : 1.0f;
  // Fan from the centre: the start ray, every corner the sweep passes, then the end ray.
  std::array<std::pair<float, std::array<float, 2>>, 6> rim{};
  size_t count = 0;
  rim[count++] = {0.0f, rayExit(s.centerX, s.centerY, s.startDegrees)};
  constexpr std::array<std::array<float, 2>, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  std::array<std::pair<float, std::array<float, 2>>, 4> passed{};
  size_t passedCount = 0;
  for (const auto& c : kCorners) {
    float ox = c[0] - s.centerX, oy = c[1] - s.centerY;
    // In a 90 degree fill the centre is itself a corner and has no direction.
    if (std::fabs(ox) < 1e-6f && std::fabs(oy) < 1e-6f) continue;
    float rel = (std::atan2(oy, ox) * kRad2Deg - s.startDegrees) * dir;
    // Angle from the start along the sweep, brought into 0 to 360; fmod keeps the sign, hence the
    // added turn.
    rel = std::fmod(std::fmod(rel, 360.0f) + 360.0f, 360.0f);
    // Corners on the start or end ray are left out, as those rays already supply the point.
    if (!(rel > 1e-4f && rel < sweep - 1e-4f)) continue;
    size_t at = passedCount++;  // keep them ordered by angle along the sweep
    while (at > 0 && passed[at - 1].first > rel) {
      passed[at] = passed[at - 1];
      --at;
    }
    passed[at] = {rel, c};
  }
  for (size_t i = 0; i < passedCount; ++i) rim[count++] = passed[i];
  rim[count++] = {sweep, rayExit(s.centerX, s.centerY, s.startDegrees + dir * sweep)};

  auto vertex = [&](float ux, float uyUp) {
    // The angles work with y up, while the frame and the texture run downwards.
    const float v = 1 - uyUp;
    return mesh.add(frame.atNormalized(ux, v), color, uvAt(uv, ux, v));
  };
  const int center = vertex(s.centerX, s.centerY);
  int previous = vertex(rim[0].second[0], rim[0].second[1]);
  for (size_t i = 1; i < count; ++i) {
    int next = vertex(rim[i].second[0], rim[i].second[1]);
    mesh.indices.insert(mesh.indices.end(), {center, previous, next});
    previous = next;
  }
}

}  // namespace

void buildSimpleMesh(MeshBuffer& mesh, const QuadFrame& frame, Rect uv, Color color) {
  addUnitQuad(mesh, frame, uv, color, 0, 0, 1, 1);
}

void buildSlicedMesh(MeshBuffer& mesh, const QuadFrame& frame, Rect uv, Vec2 sourcePixels, SpriteBorder border,
                     float borderScale, Color color, bool fillCenter) {
  const float w = frame.size.x, h = frame.size.y;
  if (w <= 0 || h <= 0 || sourcePixels.x <= 0 || sourcePixels.y <= 0) return;
  float left = border.left * borderScale, right = border.right * borderScale;
  float top = border.top * borderScale, bottom = border.bottom * borderScale;
  // Borders wider than the frame shrink together: 30 and 30 in a width of 40 become 20 and 20,
  // leaving no middle column.
  if (left + right > w) {
    float k = w / (left + right);
    left *= k;
    right *= k;
  }
  if (top + bottom > h) {
    float k = h / (top + bottom);
    top *= k;
    bottom *= k;
  }
  const std::array<float, 4> xs{0, left / w, 1 - right / w, 1};
  const std::array<float, 4> ys{0, top / h, 1 - bottom / h, 1};
  // Taken from the unscaled border, so scaling or shrinking the corners does not change which
  // source pixels they show.
  const std::array<float, 4> us{0, border.left / sourcePixels.x, 1 - border.right / sourcePixels.x, 1};
  const std::array<float, 4> vs{0, border.top / sourcePixels.y, 1 - border.bottom / sourcePixels.y, 1};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1 && !fillCenter) continue;
      if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
      const Vec2 corners[4] = {frame.atNormalized(xs[col], ys[row]), frame.atNormalized(xs[col + 1], ys[row]),
                               frame.atNormalized(xs[col + 1], ys[row + 1]), frame.atNormalized(xs[col], ys[row + 1])};
      const Vec2 uvs[4] = {uvAt(uv, us[col], vs[row]), uvAt(uv, us[col + 1], vs[row]),
                           uvAt(uv, us[col + 1], vs[row + 1]), uvAt(uv, us[col], vs[row + 1])};
      mesh.addQuad(corners, uvs, color);
    }
  }
}

// Origin 1 is tested for straight fills, and other values act as 0. At amount 0.25, horizontal
// covers u 0 to 0.25, or 0.75 to 1 from the right.
void buildFilledMesh(MeshBuffer& mesh, const QuadFrame& frame, Rect uv, Color color, const ImageFill& fill) {
  const float a = clamp01(fill.amount);
  if (a <= 0) return;
  switch (fill.method) {
    case FillMethod::Horizontal:
      if (fill.origin == 1) addUnitQuad(mesh, frame, uv, color, 1 - a, 0, 1, 1);
      else addUnitQuad(mesh, frame, uv, color, 0, 0, a, 1);
      return;
    case FillMethod::Vertical:
      if (fill.origin == 1) addUnitQuad(mesh, frame, uv, color, 0, 0, 1, a);
      else addUnitQuad(mesh, frame, uv, color, 0, 1 - a, 1, 1);
      return;
    default:
      buildRadial(mesh, frame, uv, color, fill, a);
      return;
  }
}

}  // namespace engine
