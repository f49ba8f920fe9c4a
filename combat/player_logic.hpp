#pragma once
// The player character. Declared here only as far as the player record calls it; the combat
// code defines it.
#include "engine/core/component.hpp"

class PlayerLogic : public engine::Component {
 public:
  // Ends every debuff on the character.
  void clearBuf();

  // Declared ahead for the opening cut-scene; defined by its owner.
  // Hides the backpack drawn on the character.
  void disableBag();
};
