#pragma once
// Contacts as components hear them. After each physics step the world tells every component of
// both objects that implements this interface (enabled or not, as long as its object is not
// being destroyed): first the pairs that stopped touching, then those that began, then those
// that go on touching. A collider that is disabled or destroyed ends its contacts at once:
// the other side hears the exit while the collider still exists.
//
// When a collider belongs to a rigid body on a parent object, that object's components hear
// the contact too. Triggers (either collider with isTrigger) give the trigger calls, solid pairs
// the collision calls.
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;

struct ContactPoint2D {
  Vec2 point;   // world position
  Vec2 normal;  // from this side's collider towards the other
};

// A solid contact seen from one side.
struct Collision2D {
  Collider2D* collider = nullptr;       // the other side's collider
  Collider2D* otherCollider = nullptr;  // this side's own collider
  Rigidbody2D* rigidbody = nullptr;     // the other side's body, if it has one
  GameObject* gameObject = nullptr;     // the other side's object
  Vec2 relativeVelocity;                // other minus own, when the contact began
  std::vector<ContactPoint2D> contacts; // where the contact began
};

class PhysicsListener {
 public:
  virtual ~PhysicsListener() = default;
  virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void onTriggerStay2D(Collider2D& /*other*/) {}
  virtual void onTriggerExit2D(Collider2D& /*other*/) {}
  // The same trigger calls told with this side's own collider too, for a component that
  // watches one collider among several heard on its object (an attack zone on a child of a
  // body). By default they are the calls above.
  virtual void onOwnTriggerEnter2D(Collider2D& /*self*/, Collider2D& other) { onTriggerEnter2D(other); }
  virtual void onOwnTriggerStay2D(Collider2D& /*self*/, Collider2D& other) { onTriggerStay2D(other); }
  virtual void onOwnTriggerExit2D(Collider2D& /*self*/, Collider2D& other) { onTriggerExit2D(other); }
  virtual void onCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void onCollisionStay2D(const Collision2D& /*collision*/) {}
  virtual void onCollisionExit2D(const Collision2D& /*collision*/) {}
};

}  // namespace engine
