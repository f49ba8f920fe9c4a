#pragma once
// The player character. Declared here only as far as the player record calls it; the combat
// code defines it.
#include "engine/core/component.hpp"

class PlayerLogic : public engine::Component {
 public:
  // Ends every debuff on the character.
  void clearBuf();

  // Declared ahead for the HUD's weapon switch and its hiding of the controls; defined by its owner.
  // The move speed after a weapon change.
  void setmoveASpeed();
  // Ends an attack-stick press (releases a charged attack).
  void AcctackStickDisActive();
};
