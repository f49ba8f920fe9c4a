#pragma once
// The companion roster. Declared here only as far as the player save calls it; the combat code
// defines it.
#include "engine/core/math.hpp"

namespace engine {
class GameObject;
}

class TeammateManager {
 public:
  // Writes the companion file of every recruited companion.
  static void saveTeammate();

  // Declared ahead for the map root's choice of a monster's target; defined by its owner.
  // The companion that follows the player or fights on this map nearest to target; none when none does.
  static engine::GameObject* getNearestTeammateToTaregt(engine::Vec2 target);
};
