/*
 * Cuts an outline into convex polygons. The outline is first cleaned and turned counter-clockwise,
 * because the ear test, the convexity test and the joining of pieces all read a positive cross
 * product as a left turn. A small convex outline passes through whole; others are cut into
 * triangles, which are then joined greedily, so the number of pieces is small but not necessarily
 * the least possible.
 */
#include "engine/physics/polygon_pieces.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kEpsilon = 1e-6f;

// Shoelace sum: positive for counter-clockwise order, so a unit square gives 1 and the same square
// reversed gives -1.
float signedArea(const std::vector<Vec2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) a += cross(p[i], p[(i + 1) % p.size()]);
  return a * 0.5f;
}

// Needs a counter-clockwise triangle. Points on its border count as inside, so an ear whose cut
// would touch another corner is refused.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross(b - a, p - a) >= -kEpsilon && cross(c - b, p - b) >= -kEpsilon && cross(a - c, p - c) >= -kEpsilon;
}

// Distinct points in counter-clockwise order, straight-line points dropped.
std::vector<Vec2> cleanOutline(std::span<const Vec2> outline) {
  std::vector<Vec2> p;
  for (Vec2 v : outline)
    if (p.empty() || distance(p.back(), v) > 1e-4f) p.push_back(v);
  while (p.size() > 1 && distance(p.front(), p.back()) <= 1e-4f) p.pop_back();
  bool removed = true;
  // Dropping a point gives its neighbours a new edge, which may make them straight in turn, so the
  // scan starts over after each removal.
  while (removed && p.size() >= 3) {
    removed = false;
    for (size_t i = 0; i < p.size(); ++i) {
      Vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
      if (std::fabs(cross(b - a, c - b)) <= kEpsilon) {
        p.erase(p.begin() + static_cast<long>(i));
        removed = true;
        break;
      }
    }
  }
  if (p.size() >= 3 && signedArea(p) < 0) std::reverse(p.begin(), p.end());
  return p;
}

std::vector<std::vector<Vec2>> earClip(std::vector<Vec2> p, bool& complete) {
  std::vector<std::vector<Vec2>> triangles;
  complete = true;
  while (p.size() > 3) {
    bool clipped = false;
    for (size_t i = 0; i < p.size() && !clipped; ++i) {
      const size_t ia = (i + p.size() - 1) % p.size(), ic = (i + 1) % p.size();
      Vec2 a = p[ia], b = p[i], c = p[ic];
      if (cross(b - a, c - b) <= kEpsilon) continue;  // reflex corner
      bool empty = true;
      for (size_t j = 0; j < p.size() && empty; ++j)
        if (j != ia && j != i && j != ic && insideTriangle(p[j], a, b, c)) empty = false;
      if (!empty) continue;
      triangles.push_back({a, b, c});
      p.erase(p.begin() + static_cast<long>(i));
      clipped = true;
    }
    // No corner can be cut any more: the triangles found so far are kept and the caller learns
    // that the rest is uncovered.
    if (!clipped) {
      complete = false;
      return triangles;
    }
  }
  if (p.size() == 3 && signedArea(p) > kEpsilon) triangles.push_back(p);
  return triangles;
}

bool segmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const float d1 = cross(b - a, c - a), d2 = cross(b - a, d - a), d3 = cross(d - c, a - c), d4 = cross(d - c, b - c);
  // Each segment's ends must lie strictly on opposite sides of the other segment; merely touching
  // or overlapping along a line doesn't count.
  return ((d1 > kEpsilon && d2 < -kEpsilon) || (d1 < -kEpsilon && d2 > kEpsilon)) &&
         ((d3 > kEpsilon && d4 < -kEpsilon) || (d3 < -kEpsilon && d4 > kEpsilon));
}

bool crossesItself(const std::vector<Vec2>& p) {
  const size_t n = p.size();
  // Neighbouring edges share a corner, hence i + 2; the last and first edges are neighbours too
  // and are skipped below.
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 2; j < n; ++j)
      if ((j + 1) % n != i && segmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
  return false;
}

bool convex(const std::vector<Vec2>& p) {
  for (size_t i = 0; i < p.size(); ++i) {
    Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
    if (cross(b - a, c - b) < -kEpsilon) return false;
  }
  return true;
}

// The union of two counter-clockwise polygons sharing the edge x->y of a (y->x of b), or empty.
std::vector<Vec2> joinAtSharedEdge(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
  for (size_t i = 0; i < a.size(); ++i) {
    Vec2 x = a[i], y = a[(i + 1) % a.size()];
    for (size_t j = 0; j < b.size(); ++j) {
      // Exact comparison works because the pieces hold unaltered copies of the same outline
      // points. Both run counter-clockwise, so a shared edge appears in opposite directions.
      if (b[j] != y || b[(j + 1) % b.size()] != x) continue;
      std::vector<Vec2> out;
      for (size_t k = 0; k < a.size(); ++k) out.push_back(a[(i + 1 + k) % a.size()]);  // y ... x
      for (size_t k = 2; k < b.size(); ++k) out.push_back(b[(j + k) % b.size()]);      // after x, before y
      return out;
    }
  }
  return {};
}

}  // namespace

std::vector<std::vector<Vec2>> convexPieces(std::span<const Vec2> outline, int maxVertices, bool* complete) {
  bool whole = true;
  std::vector<Vec2> p = cleanOutline(outline);
  std::vector<std::vector<Vec2>> pieces;
  if (p.size() >= 3 && std::fabs(signedArea(p)) > kEpsilon) {
    whole = !crossesItself(p);
    if (static_cast<int>(p.size()) <= maxVertices && convex(p)) {
      pieces.push_back(std::move(p));
    } else {
      bool clipped = true;
      pieces = earClip(std::move(p), clipped);
      whole = whole && clipped;
    }
  }
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t i = 0; i < pieces.size() && !merged; ++i) {
      for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
        // The two shared corners are counted in both pieces: two triangles join to 3 + 3 - 2 = 4
        // points.
        if (static_cast<int>(pieces[i].size() + pieces[j].size()) - 2 > maxVertices) continue;
        std::vector<Vec2> u = joinAtSharedEdge(pieces[i], pieces[j]);
        if (u.empty() || !convex(u)) continue;
        pieces[i] = std::move(u);
        pieces.erase(pieces.begin() + static_cast<long>(j));
        // The erase shifted the later pieces, so both loops end and the search begins again.
        merged = true;
      }
    }
  }
  if (complete) *complete = whole;
  return pieces;
}

}  // namespace engine
