/*
 * Recognises pairs of triangles that amount to a plain rectangular image copy. quadCorners picks
 * four corners out of six indices, and imageQuadOf then checks their positions, colours and
 * texture coordinates before filling in the result, which stays untouched on failure.
 */
#include "engine/render/sdl/image_quad.hpp"

#include <algorithm>

namespace engine {

bool quadCorners(std::span<const int> indices, size_t first, int (&corners)[4]) {
  if (first + 6 > indices.size()) return false;
  const int* i = indices.data() + first;
  // The triangles must share the diagonal from a to c, so entries 3 and 5 are repeats and the
  // fourth corner is entry 4.
  if (i[2] != i[3] || i[5] != i[0]) return false;
  corners[0] = i[0];
  corners[1] = i[1];
  corners[2] = i[2];
  corners[3] = i[4];
  return true;
}

bool imageQuadOf(std::span<const Vertex> vertices, const int (&corners)[4], ImageQuad& out) {
  const Vertex* v[4];
  for (int k = 0; k < 4; ++k) {
    if (corners[k] < 0 || static_cast<size_t>(corners[k]) >= vertices.size()) return false;
    v[k] = &vertices[static_cast<size_t>(corners[k])];
  }
  float x0 = v[0]->position.x, x1 = x0, y0 = v[0]->position.y, y1 = y0;
  for (const Vertex* p : v) {
    if (!(p->color == v[0]->color)) return false;
    x0 = std::min(x0, p->position.x);
    x1 = std::max(x1, p->position.x);
    y0 = std::min(y0, p->position.y);
    y1 = std::max(y1, p->position.y);
  }
  if (x1 <= x0 || y1 <= y0) return false;
  // Each corner is one of the rectangle's four; the texture coordinate goes with the side.
  bool seen[4] = {false, false, false, false};
  float u[2] = {0, 0}, w[2] = {0, 0};
  for (const Vertex* p : v) {
    // Exact comparison works since the limits were copied from these same vertices; a turned quad
    // has corners that match neither side.
    const bool right = p->position.x == x1, bottom = p->position.y == y1;
    if (!right && p->position.x != x0) return false;
    if (!bottom && p->position.y != y0) return false;
    // Bottom right is 1 + 2 = 3. Four corners in four different slots leave none missing or
    // doubled.
    const int slot = (right ? 1 : 0) + (bottom ? 2 : 0);
    if (seen[slot]) return false;
    seen[slot] = true;
    u[right] = p->uv.x;  // the same on both corners of a side, checked below
    w[bottom] = p->uv.y;
  }
  // The loop above kept whichever coordinate came last for a side, so this one confirms that both
  // its corners agree.
  for (const Vertex* p : v) {
    if (p->uv.x != u[p->position.x == x1] || p->uv.y != w[p->position.y == y1]) return false;
  }
  out.screen = {x0, y0, x1 - x0, y1 - y0};
  out.flipX = u[1] < u[0];
  out.flipY = w[1] < w[0];
  out.uv = {std::min(u[0], u[1]), std::min(w[0], w[1]), std::abs(u[1] - u[0]), std::abs(w[1] - w[0])};
  out.color = v[0]->color;
  return true;
}

}  // namespace engine
