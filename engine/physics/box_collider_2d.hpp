#pragma once
// A rectangle of size, centred on the offset.
#include "engine/physics/collider_2d.hpp"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void setSize(Vec2 size);

  void buildGeometry(ColliderGeometry& out) const override;
  static void reflect(Fields<BoxCollider2D>& f);

 private:
  Vec2 size_{1, 1};
};

}  // namespace engine
