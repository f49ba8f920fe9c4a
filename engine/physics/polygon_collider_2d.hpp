#pragma once
// A closed outline of points (any simple polygon, convex or not), moved by the offset.
#include <vector>

#include "engine/physics/collider_2d.hpp"

namespace engine {

class PolygonCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void setPoints(std::vector<Vec2> points);

  void buildGeometry(ColliderGeometry& out) const override;
  static void reflect(Fields<PolygonCollider2D>& f);

 private:
  std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
