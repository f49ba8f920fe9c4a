#pragma once
// The scene's game controller. So far only what the player record and the save-slot screen
// call of it is declared here; the world's own code defines it.
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "framework/core/singleton.hpp"

class GameView;
class MapScript;
class Monster;
class PlayerLogic;

class GameControl : public vorn::Singleton<GameControl> {
 public:
  engine::Ref<GameView> m_gameView;
  engine::Ref<PlayerLogic> m_playerControl;
  engine::Ref<MapScript> m_mapScript;

  // Starts play from the loaded player record.
  void InitGame();
  // The player is on a home map.
  bool isInHome();

  // Declared ahead for the player character's charge, hits and aim and the monsters' speech;
  // defined by its owner.
  float m_naili = 100;           // stamina, 0 to 100
  bool m_isInAttacking = false;  // the attack stick is held
  // One attack's stamina cost.
  void comsumeNaliByAttack();
  // One use of the battle weapon, after a hit of the player's weapon zone.
  void deleDurial();
  // Ends the HUD's attack lesson.
  void atkTeachCmpt();
  void stopFishing();
  // The reel-in animation ended.
  void checkFishComplete();
  // Removes the player's over-head tip before another bubble speaks.
  void desHeadTip();
  // The controls are disabled for `time` seconds (0: until enabled again).
  void disableInput(float time);
  // The nearest monster of the current map within maxDis of target with a free line of sight.
  Monster* getNearstMonsterTo(engine::Vec2 target, float maxDis);
};
