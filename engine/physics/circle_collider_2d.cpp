/*
 * Supplies a single circle as collider geometry and requests a rebuild when the radius changes.
 */
#include "engine/physics/circle_collider_2d.hpp"

#include <cmath>

#include "engine/core/component_registry.hpp"

namespace engine {

void CircleCollider2D::setRadius(float radius) {
  if (radius_ == radius) return;
  radius_ = radius;
  shapeChanged();
}

void CircleCollider2D::buildGeometry(ColliderGeometry& out) const {
  // A negative radius counts as its absolute value: -2 gives a circle of 2.
  out.circles.push_back({offset(), std::fabs(radius_)});
}

void CircleCollider2D::reflect(Fields<CircleCollider2D>& f) {
  f.inherit<Collider2D>().add("radius", &CircleCollider2D::radius_);
}

ENGINE_COMPONENT(CircleCollider2D)

}  // namespace engine
