#pragma once
// Inside the physics folder only: how a collider sits in the Box2D world.
#include <cstdint>
#include <vector>

#include "engine/core/transform.hpp"

class b2Body;
class b2Fixture;

namespace engine {

class Collider2D;
class Rigidbody2D;

namespace detail {

// Fixtures carry a pointer to their collider's binding as their user data.
struct ColliderBinding {
  Collider2D* collider = nullptr;
  b2Body* body = nullptr;
  bool ownsBody = false;              // a static body made for this collider alone
  Rigidbody2D* rigidbody = nullptr;   // the body it belongs to, when it has one
  std::vector<b2Fixture*> fixtures;
  Affine pose;                        // collider space to body space, as built
  int layer = 0;                      // its object's layer, as filtered
  uint64_t serial = 0;                // order of first entry into the world: who is told first
};

}  // namespace detail
}  // namespace engine
