/*
 * Keeps the settings of a body and passes them on to its Box2D body while there is one. Most
 * setters store the value and let the world bring the body up to date through apply(); the
 * velocities are written to the Box2D body directly. Enabling the component enters it into the
 * world, and disabling or destroying it takes it out.
 */
#include "engine/physics/rigidbody_2d.hpp"

#include <box2d/box2d.h>

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {

Rigidbody2D::~Rigidbody2D() {
  if (world_) world_->removeBody(*this);
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
  type_ = type;
  apply();
}

Vec2 Rigidbody2D::velocity() const {
  // Without a Box2D body the stored value answers; with one, the simulated velocity does, which
  // may have moved away from the last value set.
  if (!body_) return velocity_;
  const b2Vec2& v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 v) {
  velocity_ = v;
  if (body_ && type_ != RigidbodyType2D::Static) body_->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const { return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_; }

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  // Box2D would still turn a body of fixed rotation that is given a spin.
  angularVelocity_ = fixedRotation_ ? 0 : degreesPerSecond;
  // Box2D counts in radians, the component in degrees: 180 degrees per second goes in as about
  // 3.14.
  if (body_ && type_ != RigidbodyType2D::Static) body_->SetAngularVelocity(angularVelocity_ * kDeg2Rad);
}

void Rigidbody2D::setGravityScale(float scale) {
  gravityScale_ = scale;
  apply();
}

void Rigidbody2D::setMass(float mass) {
  mass_ = mass;
  apply();
}

void Rigidbody2D::setDrag(float drag) {
  drag_ = drag;
  apply();
}

void Rigidbody2D::setAngularDrag(float drag) {
  angularDrag_ = drag;
  apply();
}

void Rigidbody2D::setFixedRotation(bool fixed) {
  fixedRotation_ = fixed;
  apply();
}

void Rigidbody2D::setSimulated(bool simulated) {
  simulated_ = simulated;
  apply();
}

Vec2 Rigidbody2D::position() const {
  // With no body the transform answers, and a component without an object gives the origin.
  if (!body_) return gameObject() ? transform().position() : Vec2{};
  const b2Vec2& p = body_->GetPosition();
  return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
  if (!body_) return gameObject() ? transform().rotation() : 0;
  return body_->GetAngle() * kRad2Deg;
}

void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
  // Forces aren't stored: a call without a body, or on a kinematic or static one, has no effect.
  if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Impulse) {
    // An impulse changes the velocity at once, by impulse / mass, while a force acts over the time
    // of the next step. The true wakes a sleeping body, which would otherwise ignore the push.
    body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
  } else {
    body_->ApplyForceToCenter({force.x, force.y}, true);
  }
}

void Rigidbody2D::apply() {
  if (world_) world_->bodyChanged(*this);
}

void Rigidbody2D::onEnable() {
  world_ = PhysicsWorld::find();
  if (world_) world_->addBody(*this);
}

void Rigidbody2D::onDisable() {
  if (world_) world_->removeBody(*this);
}

void Rigidbody2D::reflect(Fields<Rigidbody2D>& f) {
  f.add("bodyType", &Rigidbody2D::type_)
      .add("velocity", &Rigidbody2D::velocity_)
      .add("gravityScale", &Rigidbody2D::gravityScale_)
      .add("mass", &Rigidbody2D::mass_)
      .add("drag", &Rigidbody2D::drag_)
      .add("angularDrag", &Rigidbody2D::angularDrag_)
      .add("fixedRotation", &Rigidbody2D::fixedRotation_)
      .add("simulated", &Rigidbody2D::simulated_);
}

ENGINE_COMPONENT(Rigidbody2D)

}  // namespace engine

void engine::FieldCodec<engine::RigidbodyType2D>::read(const nlohmann::json& v, engine::RigidbodyType2D& out,
                                                      engine::FieldContext& ctx) {
  // In the order of the enum, since the index found is cast to it: 1 and "Kinematic" both give
  // Kinematic. Names must match in case, and on a mismatch out keeps its value.
  static constexpr std::string_view kNames[] = {"Dynamic", "Kinematic", "Static"};
  if (v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() < 3) {
    out = static_cast<RigidbodyType2D>(v.get<int>());
    return;
  }
  if (v.is_string()) {
    for (int i = 0; i < 3; ++i) {
      if (v.get<std::string>() == kNames[i]) {
        out = static_cast<RigidbodyType2D>(i);
        return;
      }
    }
  }
  ctx.error("expected \"Dynamic\", \"Kinematic\" or \"Static\"");
}
