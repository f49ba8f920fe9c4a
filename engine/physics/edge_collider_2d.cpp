/*
 * Joins neighbouring points into edge segments and has the collider rebuilt when they change.
 */
#include "engine/physics/edge_collider_2d.hpp"

#include "engine/core/component_registry.hpp"

namespace engine {

void EdgeCollider2D::setPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  shapeChanged();
}

void EdgeCollider2D::buildGeometry(ColliderGeometry& out) const {
  // Zero or one point gives no edge; size() - 1 would wrap on empty.
  for (size_t i = 0; i + 1 < points_.size(); ++i) out.edges.emplace_back(points_[i] + offset(), points_[i + 1] + offset());
}

void EdgeCollider2D::reflect(Fields<EdgeCollider2D>& f) {
  f.inherit<Collider2D>().add("points", &EdgeCollider2D::points_);
}

ENGINE_COMPONENT(EdgeCollider2D)

}  // namespace engine
