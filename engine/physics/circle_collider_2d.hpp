#pragma once
// A circle of radius around the offset. Under an uneven scale it takes the larger factor.
#include "engine/physics/collider_2d.hpp"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void setRadius(float radius);

  void buildGeometry(ColliderGeometry& out) const override;
  static void reflect(Fields<CircleCollider2D>& f);

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
