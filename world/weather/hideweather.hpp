#pragma once
// A zone (a trigger collider on a map: a house, a cave mouth) where the weather's picture is
// hidden while the player stands in it.
#include "engine/core/component.hpp"
#include "engine/physics/physics_listener.hpp"

class hideweather : public engine::Component, public engine::PhysicsListener {
 public:
  void onTriggerStay2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;
};
