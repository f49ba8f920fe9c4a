#pragma once
// The player character. Declared here only as far as the player record calls it; the combat
// code defines it.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

class PlayerLogic : public engine::Component {
 public:
  // Ends every debuff on the character.
  void clearBuf();

  // Declared ahead for the HUD's weapon switch and its hiding of the controls; defined by its owner.
  // The move speed after a weapon change.
  void setmoveASpeed();
  // Ends an attack-stick press (releases a charged attack).
  void AcctackStickDisActive();
  // Declared ahead for collecting, fishing and the stamina rules; defined by its owner.
  bool m_isfishing = false;  // the line is out
  void standByAnimation();
  void playBodyAnimation(const std::string& name, bool loop);
  // Turns to face a point in `time` seconds.
  void LookAt(engine::Vec2 posTarget, float time);
  // Ends the debuffs of one kind (a Debuff_type value).
  void clearBuf(int debuffType);
  // The movement state is running, or the charged-attack state; an attack is under way.
  bool isMoveStateRun() const;
  bool isMoveStateAttack() const;
  bool isInAttack() const;
};
