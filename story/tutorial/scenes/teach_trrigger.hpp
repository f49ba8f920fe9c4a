#pragma once
// The warning before the blast: the player stepping into its trigger says that the oil tank
// ahead is going to explode.
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/physics/physics_listener.hpp"

class teachTrrigger : public engine::Component, public engine::PhysicsListener {
 public:
  static constexpr float kSaySeconds = 1;

  void onTriggerEnter2D(engine::Collider2D& other) override;

  static void reflect(engine::Fields<teachTrrigger>&) {}
};
