/*
 * Works out world values by walking up the parents on every call, so no cached matrix can go stale
 * when a parent moves. The world setters convert through the parent and store only local values.
 */
#include "engine/core/transform.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"

namespace engine {

Affine Affine::operator*(const Affine& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
          a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine Affine::inverse() const {
  float det = a * d - b * c;
  // A determinant near zero, as from a zero scale on one axis, yields the identity instead of a
  // division by zero.
  if (std::fabs(det) < 1e-12f) return {};
  float inv = 1.0f / det;
  Affine r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

Affine Affine::trs(Vec2 t, float degrees, Vec2 s) {
  float r = degrees * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
  return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

Affine Transform::localToWorld() const {
  Affine m = localMatrix();
  // Parents multiply from the left, so a point passes through the object's own matrix first and
  // the root's last.
  for (Transform* p = parent(); p; p = p->parent()) m = p->localMatrix() * m;
  return m;
}

Vec2 Transform::position() const {
  Transform* p = parent();
  return p ? p->localToWorld().apply(position_) : position_;
}

void Transform::setPosition(Vec2 world) {
  Transform* p = parent();
  position_ = p ? p->worldToLocal().apply(world) : world;
}

// Angles add up unwrapped: 270 under a parent at 180 reads 450, not 90.
float Transform::rotation() const {
  float r = rotation_;
  for (Transform* p = parent(); p; p = p->parent()) r += p->rotation_;
  return r;
}

void Transform::setRotation(float worldDegrees) {
  Transform* p = parent();
  rotation_ = p ? worldDegrees - p->rotation() : worldDegrees;
}

Vec2 Transform::lossyScale() const {
  Vec2 s = scale_;
  for (Transform* p = parent(); p; p = p->parent()) s = scaled(s, p->scale_);
  return s;
}

Vec2 Transform::right() const { return normalized(localToWorld().applyVector({1, 0})); }
Vec2 Transform::up() const { return normalized(localToWorld().applyVector({0, 1})); }

}  // namespace engine
