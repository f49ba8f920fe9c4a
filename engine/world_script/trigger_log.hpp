#pragma once
// Logs what enters and leaves its object's triggers ("trigger 'gate': 'wolf' entered"), so a
// scenario can wait for a contact with expect-log.
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/physics/physics_listener.hpp"

namespace engine {

class TriggerLog : public Component, public PhysicsListener {
 public:
  void onTriggerEnter2D(Collider2D& other) override;
  void onTriggerExit2D(Collider2D& other) override;

  static void reflect(Fields<TriggerLog>&) {}
};

}  // namespace engine
