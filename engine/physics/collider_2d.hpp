#pragma once
// A shape of an object for the 2D physics world. A collider belongs to the nearest enabled
// Rigidbody2D on its object or above it; without one it is a static shape that follows its
// transform. Enabling and disabling the component adds it to the world and takes it out.
//
// Shapes are given in the object's local space (so they scale and rotate with it) and moved by
// offset. A trigger reports overlaps and pushes nothing.
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"

namespace engine {

class Rigidbody2D;
class PhysicsWorld;

namespace detail {
struct ColliderBinding;
}

// The convex pieces of a collider in its object's local space (offset applied).
struct ColliderGeometry {
  struct Circle {
    Vec2 center;
    float radius = 0;
  };
  std::vector<Circle> circles;
  std::vector<std::vector<Vec2>> polygons;  // convex, at most 8 points each
  std::vector<std::pair<Vec2, Vec2>> edges;  // two-sided segments
};

class Collider2D : public Component {
 public:
  Collider2D();
  ~Collider2D() override;

  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 offset);
  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool trigger);
  float density() const { return density_; }
  void setDensity(float density);
  float friction() const { return friction_; }
  void setFriction(float friction);
  float bounciness() const { return bounciness_; }
  void setBounciness(float bounciness);

  // The body this collider moves with; null for a static shape of its own.
  Rigidbody2D* attachedRigidbody() const;
  // True while the collider takes part in the world.
  bool inWorld() const;
  // World box around the collider as placed in the world (empty when not in it).
  Rect bounds() const;
  bool overlapPoint(Vec2 worldPoint) const;
  // True while this collider and the other touch (or overlap, for triggers).
  bool isTouching(const Collider2D& other) const;

  virtual void buildGeometry(ColliderGeometry& out) const = 0;

  static void reflect(Fields<Collider2D>& f);

 protected:
  void onEnable() override;
  void onDisable() override;
  // A subclass calls this when its shape changed, so the world builds it again.
  void shapeChanged();

 private:
  friend class PhysicsWorld;

  Vec2 offset_{};
  bool isTrigger_ = false;
  float density_ = 1;
  float friction_ = 0.4f;
  float bounciness_ = 0;
  std::unique_ptr<detail::ColliderBinding> binding_;
  PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
