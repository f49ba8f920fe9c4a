/*
 * Connects a collider's settings to the physics world. Enabling looks up the world and registers
 * the collider, disabling or destroying it unregisters it, and setters store their value before
 * asking for a rebuild. Queries are passed to the world and give an empty or false result without
 * one.
 */
#include "engine/physics/collider_2d.hpp"

#include "engine/physics/physics_world.hpp"
#include "engine/physics/world_binding.hpp"

namespace engine {

Collider2D::Collider2D() = default;
Collider2D::~Collider2D() {
  if (world_) world_->removeCollider(*this, false);
}

void Collider2D::setOffset(Vec2 offset) {
  if (offset_ == offset) return;
  offset_ = offset;
  shapeChanged();
}

void Collider2D::setIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  shapeChanged();
}

// Unlike offset and trigger, an equal value still causes a rebuild.
void Collider2D::setDensity(float density) {
  density_ = density;
  shapeChanged();
}

void Collider2D::setFriction(float friction) {
  friction_ = friction;
  shapeChanged();
}

void Collider2D::setBounciness(float bounciness) {
  bounciness_ = bounciness;
  shapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return binding_ ? binding_->rigidbody : nullptr; }
// A binding alone is not enough; it must hold at least one fixture.
bool Collider2D::inWorld() const { return binding_ && !binding_->fixtures.empty(); }

Rect Collider2D::bounds() const { return world_ ? world_->boundsOf(*this) : Rect{}; }
bool Collider2D::overlapPoint(Vec2 p) const { return world_ && world_->overlapPoint(*this, p); }
bool Collider2D::isTouching(const Collider2D& other) const { return world_ && world_->touching(*this, other); }

void Collider2D::onEnable() {
  // Looked up at each enabling, and may be null.
  world_ = PhysicsWorld::find();
  if (world_) world_->addCollider(*this);
}

void Collider2D::onDisable() {
  if (world_) world_->removeCollider(*this, true);
}

void Collider2D::shapeChanged() {
  // Without a world or binding there is nothing to rebuild, so the setter just keeps the new
  // value.
  if (world_ && binding_) world_->rebuildCollider(*this);
}

void Collider2D::reflect(Fields<Collider2D>& f) {
  f.add("offset", &Collider2D::offset_)
      .add("isTrigger", &Collider2D::isTrigger_)
      .add("density", &Collider2D::density_)
      .add("friction", &Collider2D::friction_)
      .add("bounciness", &Collider2D::bounciness_);
}

}  // namespace engine
