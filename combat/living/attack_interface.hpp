#pragma once
// What an attack zone or a projectile calls on whatever it hits.
class AttackAttribute;

namespace engine {
class GameObject;
}

class AttackInterface {
 public:
  virtual ~AttackInterface() = default;
  // The object has been hit by attr.
  virtual void Attacked(const AttackAttribute& attr) = 0;
};

// The component of obj that takes hits, or null (for none or no object).
AttackInterface* hitInterfaceOf(engine::GameObject* obj);
