#pragma once
// The player character. Declared here only as far as the player record calls it; the combat
// code defines it.
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

class PlayerLogic : public engine::Component {
 public:
  // Ends every debuff on the character.
  void clearBuf();

  // Declared ahead for the action cut-scene commands and the story endings; defined by its owner.
  // Walks to a world position in `time` seconds; onArrived runs when the walk ends.
  void MoveToDestPos(engine::Vec2 pos, float time, std::function<void()> onArrived);
  // Attacks facing `rotate` (negative: as it stands); the attack's length in seconds.
  float attackWithCinema(float rotate);
  void playBodyAnimation(const std::string& name, bool loop);
  void standbykWithCinema(float rotate);
  // Shows the backpack drawn on the character.
  void showBag();
};
