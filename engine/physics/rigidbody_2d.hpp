#pragma once
// A body of the 2D physics world. Dynamic bodies are moved by the world and write their
// position and rotation to the transform after each step; kinematic bodies move by their
// velocity and push without being pushed; static bodies stay where their transform puts them.
// Moving the transform of any body by hand places the body there at the next step.
//
// Gravity scale is 0 by default: the world is seen from above.
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"

class b2Body;

namespace engine {

class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
 public:
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return type_; }
  void setBodyType(RigidbodyType2D type);
  bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
  void setIsKinematic(bool kinematic) { setBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

  // World units per second; a static body has none.
  Vec2 velocity() const;
  void setVelocity(Vec2 velocity);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);

  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);
  // Mass of a dynamic body; its colliders' densities are scaled to give it.
  float mass() const { return mass_; }
  void setMass(float mass);
  float drag() const { return drag_; }
  void setDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);
  bool fixedRotation() const { return fixedRotation_; }
  void setFixedRotation(bool fixed);
  // A body that is not simulated takes no part in the world (no contacts, no queries).
  bool simulated() const { return simulated_; }
  void setSimulated(bool simulated);

  // Where the world has the body (after the last step or the last placement).
  Vec2 position() const;
  float rotation() const;

  void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);

  static void reflect(Fields<Rigidbody2D>& f);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  void apply();

  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  Vec2 velocity_{};
  float angularVelocity_ = 0;
  float gravityScale_ = 0;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool fixedRotation_ = false;
  bool simulated_ = true;
  b2Body* body_ = nullptr;
  PhysicsWorld* world_ = nullptr;
};

}  // namespace engine

template <>
struct engine::FieldCodec<engine::RigidbodyType2D> {
  static void read(const nlohmann::json& v, engine::RigidbodyType2D& out, engine::FieldContext& ctx);
};
