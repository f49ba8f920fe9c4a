#pragma once
// The 2D physics world of the application (a service): it steps the simulation in the fixed
// step, keeps bodies and transforms in agreement, tells components about contacts after each
// step (see physics_listener.hpp) and answers queries.
//
//   auto* body = obj->addComponent<engine::Rigidbody2D>();
//   obj->addComponent<engine::CircleCollider2D>()->setRadius(0.3f);
//   body->setVelocity({1, 0});
//   auto& physics = engine::PhysicsWorld::get();
//   if (auto hit = physics.raycast(eye, dir, 5, engine::layers::mask({"maplayer"}))) ...
//
// Queries see the transforms as they are now, not as they were at the last step.
#include <memory>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/service.hpp"
#include "engine/physics/physics_layers.hpp"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
  float fraction = 0;  // of the ray's length
  explicit operator bool() const { return collider != nullptr; }
};

struct QueryFilter {
  uint32_t layerMask = layers::kDefaultRaycastLayers;
  bool hitTriggers = true;
};

class PhysicsWorld final : public Service {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  // The application's world, made on first use; null when no application runs.
  static PhysicsWorld* find();
  static PhysicsWorld& get();

  Vec2 gravity() const;
  void setGravity(Vec2 gravity);
  int velocityIterations = 8;
  int positionIterations = 3;

  // One step of dt seconds: transforms in, simulation, transforms out, contact calls.
  void step(float dt);
  void fixedStep() override;

  // Queries (colliders of layers in the mask; triggers unless the filter says otherwise).
  Collider2D* overlapPoint(Vec2 point, QueryFilter filter = {});
  std::vector<Collider2D*> overlapPointAll(Vec2 point, QueryFilter filter = {});
  Collider2D* overlapCircle(Vec2 center, float radius, QueryFilter filter = {});
  std::vector<Collider2D*> overlapCircleAll(Vec2 center, float radius, QueryFilter filter = {});
  // A box of size centred at center, turned by angle degrees.
  Collider2D* overlapBox(Vec2 center, Vec2 size, float angle, QueryFilter filter = {});
  std::vector<Collider2D*> overlapBoxAll(Vec2 center, Vec2 size, float angle, QueryFilter filter = {});
  // The nearest collider along the ray. A ray that starts inside a collider does not hit it.
  RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance, QueryFilter filter = {});
  std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction, float distance, QueryFilter filter = {});
  RaycastHit2D linecast(Vec2 from, Vec2 to, QueryFilter filter = {});

  // Counts, for tests and statistics.
  int bodyCount() const;
  int contactPairCount() const;

  // Used by the components.
  void addCollider(Collider2D& collider);
  void removeCollider(Collider2D& collider, bool endContacts);
  void rebuildCollider(Collider2D& collider);
  void addBody(Rigidbody2D& body);
  void removeBody(Rigidbody2D& body);
  void bodyChanged(Rigidbody2D& body);
  Rect boundsOf(const Collider2D& collider) const;
  bool overlapPoint(const Collider2D& collider, Vec2 point) const;
  bool touching(const Collider2D& a, const Collider2D& b) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
