#pragma once
// An open line through points (a wall without inside), moved by the offset. Both sides collide.
#include <vector>

#include "engine/physics/collider_2d.hpp"

namespace engine {

class EdgeCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void setPoints(std::vector<Vec2> points);

  void buildGeometry(ColliderGeometry& out) const override;
  static void reflect(Fields<EdgeCollider2D>& f);

 private:
  std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
