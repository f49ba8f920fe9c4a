/*
 * Turns the collider's stored outline into convex polygons for the physics shapes. Setting new
 * points only stores them and reports the shape change; the splitting happens when buildGeometry
 * runs, through convexPieces.
 */
#include "engine/physics/polygon_collider_2d.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/polygon_pieces.hpp"

namespace engine {

namespace {
constexpr int kMaxShapeVertices = 8;
}

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  shapeChanged();
}

void PolygonCollider2D::buildGeometry(ColliderGeometry& out) const {
  std::vector<Vec2> moved;
  // The offset goes into a copy, so points_ stays as set and repeated builds don't add it up.
  for (Vec2 p : points_) moved.push_back(p + offset());
  bool complete = true;
  auto pieces = convexPieces(moved, kMaxShapeVertices, &complete);
  if (!complete) log::warning("physics: the polygon of '", gameObject()->path(), "' crosses itself; part of it is left out");
  for (auto& piece : pieces) out.polygons.push_back(std::move(piece));
}

void PolygonCollider2D::reflect(Fields<PolygonCollider2D>& f) {
  f.inherit<Collider2D>().add("points", &PolygonCollider2D::points_);
}

ENGINE_COMPONENT(PolygonCollider2D)

}  // namespace engine
