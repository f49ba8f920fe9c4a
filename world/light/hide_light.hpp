#pragma once
// A zone (a trigger collider on a map: a lit house, a cave) where the darkness is closed while
// the player stands in it; leaving it brings the night back at once.
#include "engine/core/component.hpp"
#include "engine/physics/physics_listener.hpp"

class hideLight : public engine::Component, public engine::PhysicsListener {
 public:
  void onTriggerStay2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;
};
