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
    if (a != 0) inverseA = 1 / a;
  }
  float at(float x, float y) const { return (a * x + b * y) + c; }
  // Where along a row the edge's line crosses it (a != 0).
  float crossing(float rest) const { return -rest * inverseA; }
  float inverseA = 0;
  bool inside(float value) const { return value > 0 || (value == 0 && takesTies); }
};

// A row's stretch of a triangle: its pixels [x0, x1) and where the texture stands at the first
// one's centre, in texels, and how it moves a pixel on.
struct Span {
  uint32_t* row;
  int x0, x1;
  float u, v, du, dv;
};

// The texture sampled along the span, tinted (ARGB; full white: untinted) and blended in. A cast
// truncates; the clamp to the texture makes it the floor.
void fillSpan(const Span& s, const FillTexture& texture, uint32_t tint) {
  const bool tinted = tint != 0xFFFFFFFF;
  const int maxU = texture.width - 1, maxV = texture.height - 1;
  float u = s.u, v = s.v;
  int x = s.x0;
#if defined(__SSE2__)
  const __m128 steps = _mm_set_ps(3, 2, 1, 0);
  const __m128i wideTint = simd::wideTint(tint);
  // Where the whole span samples inside the texture (as it mostly does), no texel needs holding to it.
  const float lastU = s.u + s.du * static_cast<float>(s.x1 - s.x0 - 1), lastV = s.v + s.dv * static_cast<float>(s.x1 - s.x0 - 1);
  const bool inside = std::min(s.u, lastU) >= 0 && std::max(s.u, lastU) < static_cast<float>(maxU + 1) && std::min(s.v, lastV) >= 0 &&
                      std::max(s.v, lastV) < static_cast<float>(maxV + 1);
  for (; x + 4 <= s.x1; x += 4, u += 4 * s.du, v += 4 * s.dv) {
    alignas(16) int32_t tu[4], tv[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(tu), _mm_cvttps_epi32(_mm_add_ps(_mm_set1_ps(u), _mm_mul_ps(steps, _mm_set1_ps(s.du)))));
    _mm_store_si128(reinterpret_cast<__m128i*>(tv), _mm_cvttps_epi32(_mm_add_ps(_mm_set1_ps(v), _mm_mul_ps(steps, _mm_set1_ps(s.dv)))));
    alignas(16) uint32_t texels[4];
    if (inside) {
      for (int i = 0; i < 4; ++i) texels[i] = texture.pixels[static_cast<std::ptrdiff_t>(tv[i]) * texture.pitch + tu[i]];
    } else {
      for (int i = 0; i < 4; ++i)
        texels[i] = texture.pixels[static_cast<std::ptrdiff_t>(std::clamp(tv[i], 0, maxV)) * texture.pitch + std::clamp(tu[i], 0, maxU)];
    }
    __m128i src = _mm_load_si128(reinterpret_cast<const __m128i*>(texels));
    if (simd::allClear(src)) continue;
    if (tinted) src = simd::tintFour(src, wideTint);
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.row + x));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(s.row + x), simd::blendFour(src, d));
  }
#endif
  for (; x < s.x1; ++x, u += s.du, v += s.dv) {
    uint32_t src = texture.pixels[static_cast<std::ptrdiff_t>(std::clamp(static_cast<int>(v), 0, maxV)) * texture.pitch +
                                  std::clamp(static_cast<int>(u), 0, maxU)];
    if (tinted) src = tintPixel(src, tint);
    s.row[x] = blendPixel(src, s.row[x]);
  }
}

}  // namespace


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

  // A textured triangle takes its first corner's colour; a solid one shades between its corners'.
  const Color k = v[0]->color;
  const bool shaded = !texture.pixels && !(v[0]->color == v[1]->color && v[1]->color == v[2]->color);
  float cdx[4] = {}, cdy[4] = {}, cAt0[4] = {};
  if (shaded) {
    const float corners[3][4] = {{v[0]->color.r, v[0]->color.g, v[0]->color.b, v[0]->color.a},
                                 {v[1]->color.r, v[1]->color.g, v[1]->color.b, v[1]->color.a},
                                 {v[2]->color.r, v[2]->color.g, v[2]->color.b, v[2]->color.a}};
    for (int i = 0; i < 4; ++i) {
      plane(corners[0][i] * 255, corners[1][i] * 255, corners[2][i] * 255, cdx[i], cdy[i]);
      cAt0[i] = corners[0][i] * 255 - cdx[i] * p0.x - cdy[i] * p0.y;
    }
  }
  const uint32_t tr = byteOf(k.r), tg = byteOf(k.g), tb = byteOf(k.b), ta = byteOf(k.a);
  // The first corner's colour: a solid triangle's own, a textured one's tint.
  const uint32_t solid = ta << 24 | tr << 16 | tg << 8 | tb;

  for (int y = y0; y < y1; ++y) {
    const float cy = y + 0.5f;
    // The row's stretch inside all three edges: bounded from the edges, then trimmed pixel by pixel
    // with the exact test, so that neighbours sharing an edge split its pixels between them.
    float lo = static_cast<float>(x0), hi = static_cast<float>(x1);
    bool empty = false;
    for (const Edge& edge : e) {
      const float rest = edge.b * cy + edge.c;
      if (edge.a > 0) lo = std::max(lo, edge.crossing(rest) - 1.0f);
      else if (edge.a < 0) hi = std::min(hi, edge.crossing(rest) + 1.0f);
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
    if (shaded) {
      for (int x = xa; x < xb; ++x) {
        const float cx = x + 0.5f;
        uint32_t c[4];
        for (int i = 0; i < 4; ++i) c[i] = static_cast<uint32_t>(std::clamp(cAt0[i] + cdx[i] * cx + cdy[i] * cy + 0.5f, 0.0f, 255.0f));
        row[x] = blendPixel(c[3] << 24 | c[0] << 16 | c[1] << 8 | c[2], row[x]);
      }
      continue;
    }
    if (!texture.pixels) {
      for (int x = xa; x < xb; ++x) row[x] = blendPixel(solid, row[x]);
      continue;
    }
    const Span span{row, xa, xb, u0 + udx * (xa + 0.5f) + udy * cy, w0 + vdx * (xa + 0.5f) + vdy * cy, udx, vdx};
    fillSpan(span, texture, solid);
  }
}

}  // namespace engine
