#include "engine/render/sdl/triangle_filler.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/sdl/pixel_blend.hpp"

namespace engine {
namespace {

uint32_t byteOf(float v) { return static_cast<uint32_t>(std::lround(clamp01(v) * 255.0f)); }

// An edge from p to q as a function of the plane: positive on the triangle's inner side.
struct Edge {
  float a, b, c;
  bool takesTies;  // pixels exactly on it belong to this triangle (top and left edges)

  Edge(Vec2 p, Vec2 q) : a(p.y - q.y), b(q.x - p.x), c(p.x * q.y - q.x * p.y) {
    // With y down and the corners clockwise on screen, a top edge runs right (a == 0, b > 0) and a
    // left edge runs up (a > 0). The same edge of the neighbour has every sign the other way.
    takesTies = a > 0 || (a == 0 && b > 0);
  }
  float at(float x, float y) const { return (a * x + b * y) + c; }
  bool inside(float value) const { return value > 0 || (value == 0 && takesTies); }
};

uint32_t tinted(uint32_t texel, uint32_t tr, uint32_t tg, uint32_t tb, uint32_t ta) {
  return ((texel >> 24) * ta / 255) << 24 | (((texel >> 16) & 0xFF) * tr / 255) << 16 | (((texel >> 8) & 0xFF) * tg / 255) << 8 |
         (texel & 0xFF) * tb / 255;
}

}  // namespace

bool fillable(const Vertex& a, const Vertex& b, const Vertex& c) { return a.color == b.color && b.color == c.color; }

void fillTriangle(const PixelPicture& into, const PixelBox& clip, const FillTexture& texture, const Vertex& a0,
                  const Vertex& b0, const Vertex& c0) {
  // Clockwise on screen (y down), so that every edge has the triangle on its positive side.
  const Vertex* v[3] = {&a0, &b0, &c0};
  const float area = cross(b0.position - a0.position, c0.position - a0.position);
  if (area == 0 || !std::isfinite(area)) return;
  if (area < 0) std::swap(v[1], v[2]);
  const Vec2 p0 = v[0]->position, p1 = v[1]->position, p2 = v[2]->position;
  const Edge e[3] = {Edge(p0, p1), Edge(p1, p2), Edge(p2, p0)};

  const int x0 = std::max({clip.x0, 0, static_cast<int>(std::floor(std::min({p0.x, p1.x, p2.x})))});
  const int x1 = std::min({clip.x1, into.width, static_cast<int>(std::ceil(std::max({p0.x, p1.x, p2.x}))) + 1});
  const int y0 = std::max({clip.y0, 0, static_cast<int>(std::floor(std::min({p0.y, p1.y, p2.y})))});
  const int y1 = std::min({clip.y1, into.height, static_cast<int>(std::ceil(std::max({p0.y, p1.y, p2.y}))) + 1});
  if (x0 >= x1 || y0 >= y1) return;

  // Texture coordinates as planes over the screen, in texels from the first to the last one.
  const float su = texture.pixels ? static_cast<float>(texture.width - 1) : 0, sv = texture.pixels ? static_cast<float>(texture.height - 1) : 0;
  const Vec2 d1 = p1 - p0, d2 = p2 - p0;
  const float det = cross(d1, d2);
  auto plane = [&](float q0, float q1, float q2, float& dx, float& dy) {
    dx = ((q1 - q0) * d2.y - (q2 - q0) * d1.y) / det;
    dy = ((q2 - q0) * d1.x - (q1 - q0) * d2.x) / det;
  };
  float udx, udy, vdx, vdy;
  plane(v[0]->uv.x * su, v[1]->uv.x * su, v[2]->uv.x * su, udx, udy);
  plane(v[0]->uv.y * sv, v[1]->uv.y * sv, v[2]->uv.y * sv, vdx, vdy);
  const float u0 = v[0]->uv.x * su - udx * p0.x - udy * p0.y;
  const float w0 = v[0]->uv.y * sv - vdx * p0.x - vdy * p0.y;

  const Color k = v[0]->color;
  const uint32_t tr = byteOf(k.r), tg = byteOf(k.g), tb = byteOf(k.b), ta = byteOf(k.a);
  const bool plainTint = tr == 255 && tg == 255 && tb == 255 && ta == 255;
  const uint32_t solid = ta << 24 | tr << 16 | tg << 8 | tb;
  const int maxU = texture.width - 1, maxV = texture.height - 1;

  for (int y = y0; y < y1; ++y) {
    const float cy = y + 0.5f;
    // The row's stretch inside all three edges: bounded from the edges, then trimmed pixel by pixel
    // with the exact test, so that neighbours sharing an edge split its pixels between them.
    float lo = static_cast<float>(x0), hi = static_cast<float>(x1);
    bool empty = false;
    for (const Edge& edge : e) {
      const float rest = edge.b * cy + edge.c;
      if (edge.a > 0) lo = std::max(lo, -rest / edge.a - 1.0f);
      else if (edge.a < 0) hi = std::min(hi, -rest / edge.a + 1.0f);
      else if (!edge.inside(rest)) empty = true;
    }
    if (empty || !(lo < hi)) continue;
    int xa = std::max(x0, static_cast<int>(lo)), xb = std::min(x1, static_cast<int>(hi) + 1);
    auto in = [&](int x) {
      const float cx = x + 0.5f;
      return e[0].inside(e[0].at(cx, cy)) && e[1].inside(e[1].at(cx, cy)) && e[2].inside(e[2].at(cx, cy));
    };
    while (xa < xb && !in(xa)) ++xa;
    while (xb > xa && !in(xb - 1)) --xb;
    uint32_t* row = into.pixels + static_cast<std::ptrdiff_t>(y) * into.pitch;
    if (!texture.pixels) {
      for (int x = xa; x < xb; ++x) row[x] = blendPixel(solid, row[x]);
      continue;
    }
    // Texel coordinates move evenly along the row; a cast truncates, and the clamp makes it the floor.
    float u = u0 + udx * (xa + 0.5f) + udy * cy, w = w0 + vdx * (xa + 0.5f) + vdy * cy;
    for (int x = xa; x < xb; ++x, u += udx, w += vdx) {
      const int tu = std::clamp(static_cast<int>(u), 0, maxU), tv = std::clamp(static_cast<int>(w), 0, maxV);
      uint32_t src = texture.pixels[static_cast<std::ptrdiff_t>(tv) * texture.pitch + tu];
      if (!plainTint) src = tinted(src, tr, tg, tb, ta);
      row[x] = blendPixel(src, row[x]);
    }
  }
}

}  // namespace engine
