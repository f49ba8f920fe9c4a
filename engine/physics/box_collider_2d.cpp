/*
 * Supplies a rectangle as one four-corner polygon and asks for a rebuild when its size really
 * changes.
 */
#include "engine/physics/box_collider_2d.hpp"

#include <cmath>

#include "engine/core/component_registry.hpp"

namespace engine {

void BoxCollider2D::setSize(Vec2 size) {
  if (size_ == size) return;
  size_ = size;
  shapeChanged();
}

void BoxCollider2D::buildGeometry(ColliderGeometry& out) const {
  // Absolute values keep the corners in the same winding order when one side of the size is
  // negative.
  const Vec2 h{std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f};
  const Vec2 o = offset();
  out.polygons.push_back({o + Vec2{-h.x, -h.y}, o + Vec2{h.x, -h.y}, o + Vec2{h.x, h.y}, o + Vec2{-h.x, h.y}});
}

void BoxCollider2D::reflect(Fields<BoxCollider2D>& f) { f.inherit<Collider2D>().add("size", &BoxCollider2D::size_); }

ENGINE_COMPONENT(BoxCollider2D)

}  // namespace engine
