#pragma once
// The player character. Declared here only as far as the player record calls it; the combat
// code defines it.
#include <functional>
#include <string>

#include "combat/player/player_move_state.hpp"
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
  void standbykWithCinema(float rotate);
  // Shows the backpack drawn on the character.
  void showBag();
  // Declared ahead for the opening cut-scene; defined by its owner.
  // Hides the backpack drawn on the character.
  void disableBag();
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
  // Declared ahead for the HUD controls the game controller wires when play starts, and for its
  // reactions to the player record; defined by its owner.
  void MoveStivkActive();
  void onStickDrag(engine::Vec2 dir);
  void MoveStivkDisActive();
  void AttackStickActive();
  void AttackCancel();
  void onAttackStickDrag(engine::Vec2 dir);
  void setPlayerMoveState(PlayerMoveState state);
  // The weapon in use changed: the attack is set up again.
  void equipChanged();
};
