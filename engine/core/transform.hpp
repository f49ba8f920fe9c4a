#pragma once
// Position, rotation (degrees, counter-clockwise) and scale of a scene object, relative to its
// parent. World values are composed through the parents on demand.
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace engine {

class GameObject;

// 2D affine matrix: [a c tx; b d ty].
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine operator*(const Affine& o) const;
  Affine inverse() const;
  static Affine trs(Vec2 t, float degrees, Vec2 s);
};

class Transform : public Object {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}

  GameObject* gameObject() const { return owner_; }
  Transform* parent() const;

  Vec2 localPosition() const { return position_; }
  void setLocalPosition(Vec2 p) { position_ = p; }
  float localZ() const { return z_; }
  void setLocalZ(float z) { z_ = z; }
  float localRotation() const { return rotation_; }
  void setLocalRotation(float degrees) { rotation_ = degrees; }
  Vec2 localScale() const { return scale_; }
  void setLocalScale(Vec2 s) { scale_ = s; }

  Vec2 position() const;
  void setPosition(Vec2 world);
  float rotation() const;
  void setRotation(float worldDegrees);
  Vec2 lossyScale() const;

  Vec2 right() const;  // world x axis
  Vec2 up() const;     // world y axis
  void translate(Vec2 delta) { position_ += delta; }

  Affine localMatrix() const { return Affine::trs(position_, rotation_, scale_); }
  Affine localToWorld() const;
  Affine worldToLocal() const { return localToWorld().inverse(); }
  Vec2 transformPoint(Vec2 local) const { return localToWorld().apply(local); }
  Vec2 inverseTransformPoint(Vec2 world) const { return worldToLocal().apply(world); }

 private:
  GameObject* owner_;
  Vec2 position_{};
  float z_ = 0;
  float rotation_ = 0;
  Vec2 scale_{1, 1};
};

}  // namespace engine
