/*
 * Finds an object's hit receiver by testing its components in order; the first match wins.
 */
#include "combat/living/attack_interface.hpp"

#include "engine/core/game_object.hpp"

AttackInterface* hitInterfaceOf(engine::GameObject* obj) {
  if (!obj) return nullptr;
  for (size_t i = 0; i < obj->componentCount(); ++i)
    if (auto* a = dynamic_cast<AttackInterface*>(obj->componentAt(i))) return a;
  return nullptr;
}
