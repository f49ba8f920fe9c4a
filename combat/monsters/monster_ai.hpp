#pragma once
// The behaviour of a monster or boss: a state machine that decides when it wakes, wanders,
// notices the player, chases, attacks, backs off, flees, goes back to its spawn point, is hurt,
// stunned or killed. It moves the monster by its navigation agent and tells the monster of
// every change through two events; the monster turns them into animations and attacks.
//
// A monster sleeps (dormant) while the player is farther than its wake radius R: the screen's
// diagonal in 200-pixel steps plus 2.5 units, plus the monster's own extra. The screen size it
// is computed from is taken once, from setScreenSize or, by default, 960 x 540 (R about 6.97).
#include <functional>

#include "combat/monsters/monster_ai_state.hpp"
#include "engine/core/event.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/nav/nav_agent.hpp"
#include "framework/scripts/base_script.hpp"

class Monster;

class monsterAI : public BaseScript {
 public:
  using MonsterStateWillChangeHnadler = engine::Event<MonsterAI_State, MonsterAI_State>;
  using MonsterStateChangeHnadler = engine::Event<MonsterAI_State>;
  using MoveCallback = std::function<void(bool arrived)>;

  monsterAI();

  // Template.
  MonsterAI_State m_defaultState = MonsterAI_State_wander;
  MonsterAI_State m_stateNextAtAttack = MonsterAI_State_standby;
  MonsterAI_State m_stateNextByAttacked = MonsterAI_State_attack;
  float m_minStandTimeDelta = 2;
  float m_maxStandTimeDelta = 8;
  int m_addActiveDistance = 0;

  // Run time.
  MonsterAI_State m_stateNextByhurt = MonsterAI_State_none;
  MonsterAI_State m_aiState = MonsterAI_State_none;
  MonsterAI_State m_nextState = MonsterAI_State_none;
  engine::Ref<Monster> m_monster;
  engine::Ref<engine::NavAgent> m_NavAgent;
  engine::Vec2 m_srcPosistion{};
  bool m_pause = false;
  float m_timeCount = 0;
  float m_standDelta = 0;
  float m_dizzyDelta = 0;
  engine::Vec2 m_runawayVelocity{};
  bool m_isActived = false;
  float m_lastArttackTime = 0;  // the scaled clock when the last attack animation ended
  bool m_disActivebyDistance = false;

  // The base wake radius, from the screen size taken on first use.
  static float m_cameraActviveDis();
  // Sets the screen size the wake radius is computed from (before first use, or again in tests).
  static void setScreenSize(int width, int height);
  // This monster's wake radius R.
  float wakeRadius() const;

  void setCurState(MonsterAI_State state);
  void addStateChangedListener(MonsterStateChangeHnadler::Listener listener);
  void addStateWillChangedListener(MonsterStateWillChangeHnadler::Listener listener);
  void beAttacked();
  void hurtAnimationEnd();
  void AttackAnimationEnd();
  void Dizzyed(float time);
  using BaseScript::MoveTo;
  void MoveTo(engine::Vec2 pos, float spd) override;
  void MoveToWithCallBack(engine::Vec2 pos, float spd, MoveCallback callback);
  void MoveEnd(bool arrived);
  MonsterAI_State getAttackState();
  void toAttackState();
  void startState();
  void standByEndToWander();
  void setPause(bool pause);

  MonsterAI_State CurState() const { return m_aiState; }
  MonsterAI_State NextState() const { return m_nextState; }
  void NextState(MonsterAI_State s) { m_nextState = s; }
  bool getIsActive() const { return m_isActived; }

  static void reflect(engine::Fields<monsterAI>& f);

 protected:
  void start() override;
  void update() override;

 private:
  void wake();
  // The stun is over: the monster takes its stars off.
  void endStun();
  // Noticing the player; true when it fired.
  bool notice(bool fromWander);
  void stateStep(float dt);
  void chaseStep(float dt);
  void fleeStep(float dt);
  void newChasePath();
  float distanceToPlayer() const;
  float distanceToTarget() const;
  engine::Vec2 targetPosition() const;
  engine::Vec2 position() const;
  float hpFraction() const;
  bool isBoss() const;

  // Stunned: from a stun until its time is up, through any hurt taken meanwhile.
  bool m_stunHeld = false;
  MonsterStateWillChangeHnadler m_willChange;
  MonsterStateChangeHnadler m_changed;
};
