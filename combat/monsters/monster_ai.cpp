/*
 * Runs a monster's behaviour as a state machine. While the monster is awake, alive and not paused,
 * update advances the current state through stateStep and then checks whether the player has left
 * the wake radius. State changes go through setCurState, which calls listeners before and after
 * the switch; hits and the ends of walks and animations come in through beAttacked, MoveEnd,
 * AttackAnimationEnd and hurtAnimationEnd. m_nextState holds what follows a pause or a walk.
 * m_timeCount is one clock shared by standing, chasing, fleeing and stun, so whoever enters a
 * state must leave it at the value that state expects.
 */
#include "combat/monsters/monster_ai.hpp"

#include <cfloat>
#include <cmath>

#include "combat/monsters/boss_logic.hpp"
#include "combat/monsters/monster.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/services/talking_data_sdk.hpp"
#include "world/maps/map_script.hpp"

namespace {

struct ScreenSize {
  int width = 960;
  int height = 540;
  bool taken = false;
  // Valid only while taken is true; setScreenSize clears taken so that the next read computes it
  // again.
  float radius = 0;
};

// One instance serves every monster; it is built on first use.
ScreenSize& screen() {
  static ScreenSize s;
  return s;
}

float now() { return static_cast<float>(engine::Time::time()); }

// notice and beAttacked report the start of a boss fight, fleeStep its end once a runaway boss has
// got clear.
void bossAnalytics(const Monster* m, bool start) {
  if (!m || !m->isBoss()) return;
  talkingDataSdk* sdk = talkingDataSdk::_instance();
  if (!sdk) return;
  start ? sdk->startBossBattle(m->m_monsterName) : sdk->endBossBattle(m->m_monsterName);
}

}  // namespace

monsterAI::monsterAI() {
  bindMessage("setPause", [this](const std::any& a) {
    // The pointer form of any_cast gives null for any other payload type, so a message carrying an
    // int, say, is ignored rather than throwing.
    if (auto* p = std::any_cast<bool>(&a)) setPause(*p);
  });
}

void monsterAI::setScreenSize(int width, int height) {
  ScreenSize& s = screen();
  s.width = width;
  s.height = height;
  s.taken = false;
}

float monsterAI::m_cameraActviveDis() {
  ScreenSize& s = screen();
  if (!s.taken) {
    // Integer steps of 200 pixels, as the wake rule was tuned on phones.
    const int w = s.width / 200;
    // Integer division drops the remainder: 960 x 540 gives 4 and 2, so the radius is sqrt(20) +
    // 2.5, about 6.97.
    const int h = s.height / 200;
    s.radius = std::sqrt(static_cast<float>(w * w + h * h)) + 2.5f;
    s.taken = true;
  }
  return s.radius;
}

float monsterAI::wakeRadius() const { return m_cameraActviveDis() + static_cast<float>(m_addActiveDistance); }

engine::Vec2 monsterAI::position() const { return transform().position(); }

// Without a map the player counts as infinitely far, so the monster stays asleep and notices
// nothing. Waking, noticing and fleeing measure to the player; attacking and chasing use
// distanceToTarget, whose target the map chooses.
float monsterAI::distanceToPlayer() const {
  MapScript* map = m_mapLogic.get();
  return map ? map->getDistanceToRole(position()) : FLT_MAX;
}

float monsterAI::distanceToTarget() const {
  MapScript* map = m_mapLogic.get();
  return map ? map->getMonsterAttackTrgetDistance(position()) : FLT_MAX;
}

engine::Vec2 monsterAI::targetPosition() const {
  MapScript* map = m_mapLogic.get();
  return map ? map->getMonsterAttackTarget(position()) : position();
}

// With no monster or no maximum health this reads as full health, which also avoids a division by
// zero.
float monsterAI::hpFraction() const {
  const Monster* m = m_monster.get();
  return m && m->m_hp > 0 ? m->m_curHp / m->m_hp : 1.0f;
}

bool monsterAI::isBoss() const { return m_monster && m_monster->isBoss(); }

void monsterAI::addStateChangedListener(MonsterStateChangeHnadler::Listener listener) {
  m_changed.addListener(std::move(listener));
}

void monsterAI::addStateWillChangedListener(MonsterStateWillChangeHnadler::Listener listener) {
  m_willChange.addListener(std::move(listener));
}

// Refused while paused and after death, so a caller that depends on the change must check
// m_aiState afterwards. Entering the current state again is not filtered out: both events fire
// once more.
void monsterAI::setCurState(MonsterAI_State state) {
  if (m_pause || m_aiState == MonsterAI_State_die) return;
  // A stun outlasts a hurt taken during it; any other change ends it, and its stars go.
  if (m_stunHeld && state != MonsterAI_State_dizzy && state != MonsterAI_State_hurt) endStun();
  m_willChange.invoke(m_aiState, state);
  // The old path is stopped before m_changed fires, so a path that a listener starts for the new
  // state is not cut off.
  if (m_NavAgent && m_NavAgent->hasPath()) m_NavAgent->stop();
  m_aiState = state;
  // Zero means no recent attack, so hurtAnimationEnd will not apply an old cooldown after the walk
  // home.
  if (state == MonsterAI_State_back) m_lastArttackTime = 0;
  if (state == MonsterAI_State_standby) {
    m_timeCount = 0;
    // A random pause is drawn on each entry to standby. Callers that need a fixed pause must write
    // m_standDelta after this call, as AttackAnimationEnd does.
    m_standDelta = engine::random::range(m_minStandTimeDelta, m_maxStandTimeDelta);
  }
  m_changed.invoke(state);
}

void monsterAI::start() {
  // The spawn point is the centre of the leash that chaseStep and fleeStep measure against
  // m_maxLiftDistance.
  m_srcPosistion = position();
  if (distanceToPlayer() > wakeRadius()) {
    m_disActivebyDistance = true;
    return;
  }
  wake();
}

void monsterAI::wake() {
  m_disActivebyDistance = false;
  m_nextState = MonsterAI_State_standby;
  // A monster that chases by default skips notice, so it is marked as aware here.
  if (m_defaultState == MonsterAI_State_zhiuji) m_isActived = true;
  setCurState(m_defaultState);
}

void monsterAI::startState() { wake(); }

void monsterAI::update() {
  // The base update runs even for a paused, dead or sleeping monster; only the behaviour below is
  // held.
  BaseScript::update();
  if (m_pause || m_aiState == MonsterAI_State_die) return;
  if (m_disActivebyDistance) {
    if (distanceToPlayer() <= wakeRadius()) wake();
    return;
  }
  stateStep(engine::Time::deltaTime());
  // The step may have changed the state or led to a pause, so both are tested again. A monster
  // already going back must not be sent back anew each frame, which would stop its path.
  if (m_aiState == MonsterAI_State_back || m_aiState == MonsterAI_State_die || m_pause) return;
  if (distanceToPlayer() > wakeRadius()) {
    if (m_monster) m_monster->disWaringShow();
    setCurState(MonsterAI_State_back);
    // Written after setCurState, so listeners called inside it still read the earlier m_nextState.
    m_nextState = MonsterAI_State_standby;
  }
}

bool monsterAI::notice(bool fromWander) {
  const Monster* m = m_monster.get();
  if (!m || distanceToPlayer() > m->m_activeDistance) return false;
  bossAnalytics(m, true);
  m_isActived = true;
  if (hpFraction() <= m->m_runawayByHpPecent) {
    // Starting the clock at 1 makes fleeStep choose a direction on its first frame instead of a
    // second later.
    m_timeCount = 1;
    setCurState(MonsterAI_State_runaway);
    if (fromWander) m_nextState = m_defaultState;
  } else {
    setCurState(getAttackState());
  }
  return true;
}

// Not a plain getter: it also sets m_timeCount for the state it returns, so call it only when
// about to enter that state. With a minimum distance of 2 and reaches of 3 and 5, a target at 1
// gives a retreat, at 4 an attack and at 6 a chase.
MonsterAI_State monsterAI::getAttackState() {
  const Monster* m = m_monster.get();
  if (!m) return MonsterAI_State_standby;
  const float d = distanceToTarget();
  if (d < m->m_minDistanceToRole) {
    m_timeCount = 1;
    return MonsterAI_State_runawayForAttack;
  }
  if (d <= m->m_AtkDistance1 || d <= m->m_AtkDistance2) return MonsterAI_State_attack;
  m_timeCount = 0;
  return MonsterAI_State_zhiuji;
}

void monsterAI::toAttackState() { setCurState(getAttackState()); }

void monsterAI::standByEndToWander() {
  if (m_aiState == MonsterAI_State_standby) setCurState(MonsterAI_State_wander);
}

void monsterAI::stateStep(float dt) {
  switch (m_aiState) {
    case MonsterAI_State_none:
      setCurState(m_defaultState);
      m_nextState = MonsterAI_State_standby;
      break;
    case MonsterAI_State_standby:
      if (!m_isActived && notice(false)) return;
      m_timeCount += dt;
      if (m_timeCount < m_standDelta) return;
      // The target may have moved during the pause, so a planned attack or chase is chosen again
      // by distance.
      if (m_nextState == MonsterAI_State_attack || m_nextState == MonsterAI_State_zhiuji) {
        setCurState(getAttackState());
      } else {
        setCurState(m_nextState);
        m_nextState = MonsterAI_State_standby;
      }
      break;
    case MonsterAI_State_wander:
      // A walk that ended or never found a path becomes a pause, after which m_nextState leads
      // back to the default state.
      if (!m_NavAgent || !m_NavAgent->hasPath()) {
        setCurState(MonsterAI_State_standby);
        m_nextState = m_defaultState;
      } else {
        notice(true);
      }
      break;
    case MonsterAI_State_zhiuji:
      chaseStep(dt);
      break;
    case MonsterAI_State_runaway:
    case MonsterAI_State_runawayForAttack:
      fleeStep(dt);
      break;
    case MonsterAI_State_dizzy:
      m_timeCount += dt;
      if (m_timeCount >= m_dizzyDelta) {
        // Clearing the stun first means setCurState finds m_stunHeld false, so dizzyEnd is called
        // once, not twice.
        endStun();
        setCurState(getAttackState());
      }
      break;
    case MonsterAI_State_hurt:
      if (m_stunHeld) m_timeCount += dt;  // the stun's time runs on through the hurt
      break;
    case MonsterAI_State_defense:
      // Defense lasts until the player leaves the notice range; the monster then forgets the
      // player and can notice again.
      if (m_monster && distanceToPlayer() >= m_monster->m_activeDistance) {
        setCurState(m_nextState);
        m_isActived = false;
        m_nextState = MonsterAI_State_standby;
      }
      break;
    default:  // back, attack, hurt and die end by their own calls
      break;
  }
}

void monsterAI::chaseStep(float dt) {
  const Monster* m = m_monster.get();
  if (!m) return;
  if (engine::distance(m_srcPosistion, position()) >= m->m_maxLiftDistance) {
    setCurState(MonsterAI_State_back);
    return;
  }
  const float d = distanceToTarget();
  if (d <= m->m_AtkDistance2 || d <= m->m_AtkDistance1) {
    setCurState(MonsterAI_State_attack);
    return;
  }
  m_timeCount += dt;
  // getAttackState starts this clock at 0, so the path is renewed after 0.6 seconds of chase,
  // following a moving target without a new search each frame.
  if (m_timeCount >= 0.6f) newChasePath();
}

void monsterAI::newChasePath() {
  m_timeCount = 0;
  if (!m_NavAgent) return;
  m_NavAgent->stop();
  m_NavAgent->setDestination(targetPosition(), [this](bool arrived) {
    // The state is tested because the callback may come after the chase has ended; an arrival
    // during the chase asks for a new path at once.
    if (arrived && m_aiState == MonsterAI_State_zhiuji) newChasePath();
  });
}

void monsterAI::fleeStep(float dt) {
  Monster* m = m_monster.get();
  if (!m) return;
  const float d = distanceToPlayer();
  if (m_aiState == MonsterAI_State_runawayForAttack) {
    if (d > m->m_minDistanceToRole) {
      setCurState(getAttackState());
      return;
    }
  } else if (d > 3 * m->m_activeDistance) {
    bossAnalytics(m, false);
    m_isActived = false;
    setCurState(m_defaultState);
    m_nextState = MonsterAI_State_standby;
    return;
  }
  if (engine::distance(m_srcPosistion, position()) >= m->m_maxLiftDistance) {
    setCurState(MonsterAI_State_back);
    return;
  }
  m_timeCount += dt;
  // The direction is chosen once a second and m_runawayVelocity is kept in between. Standing
  // exactly on the player leaves dir at zero, which avoids dividing by zero, and the monster holds
  // its place until the next choice.
  if (m_timeCount >= 1) {
    m_timeCount = 0;
    engine::Vec2 dir{};
    MapScript* map = m_mapLogic.get();
    if (map && map->m_PlayerRole) {
      const engine::Vec2 away = position() - map->m_PlayerRole->transform().position();
      const float len = engine::length(away);
      if (len >= 0.00001f) dir = away / len;
    }
    m_runawayVelocity = dir * m->m_runSpd;
    m->LookAtDir(dir, 0.2f);
  }
  // Flight goes straight, not by the agent: away from the player is rarely along a path.
  m->transform().setPosition(m->transform().position() + m_runawayVelocity * dt);
}

void monsterAI::MoveTo(engine::Vec2 pos, float spd) {
  MoveToWithCallBack(pos, spd, [this](bool arrived) { MoveEnd(arrived); });
}

void monsterAI::MoveToWithCallBack(engine::Vec2 pos, float spd, MoveCallback callback) {
  // FLT_MIN is so small that only a destination at the current spot passes; the callback then runs
  // before this method returns.
  if (engine::distance(pos, position()) < FLT_MIN) {
    if (callback) callback(false);
    return;
  }
  if (!m_NavAgent) return;
  m_NavAgent->maxSpeed = spd;
  if (m_NavAgent->setDestination(pos, callback)) return;
  // No way there. A wanderer's per-frame rule sees the missing path and pauses; a monster on
  // its way back would wait forever, so its walk ends where it stands, on the next frame.
  m_NavAgent->stop();
  if (m_aiState == MonsterAI_State_back && callback) CallBackDelay(0, [callback] { callback(false); });
}

// The arrival flag is ignored: a failed walk ends like a completed one.
void monsterAI::MoveEnd(bool) {
  if (m_aiState == MonsterAI_State_back) {
    m_isActived = false;
    if (distanceToPlayer() > wakeRadius()) {
      setCurState(MonsterAI_State_standby);
      // The player is out of range, so the monster sleeps again at home; update then only waits
      // for wake.
      m_disActivebyDistance = true;
    } else {
      m_nextState = MonsterAI_State_standby;
      setCurState(m_defaultState);
    }
    return;
  }
  MonsterAI_State s = m_nextState;
  // A wander followed by a wander gets a pause between: standby is entered now, and m_nextState,
  // set to wander at the end, starts the next walk.
  if (m_aiState == MonsterAI_State_wander && s == MonsterAI_State_wander) {
    s = MonsterAI_State_standby;
    m_nextState = MonsterAI_State_standby;
  }
  setCurState(s);
  m_nextState = MonsterAI_State_wander;
}

// Picks what follows an attack. With m_stateNextAtAttack at standby and m_attackDelta at 1.5, the
// monster stands for 1.5 seconds, then stateStep asks getAttackState again. With no positive
// delta, standby keeps the random pause drawn by setCurState.
void monsterAI::AttackAnimationEnd() {
  Monster* m = m_monster.get();
  if (!m) return;
  m_lastArttackTime = now();
  MonsterAI_State s = m_stateNextAtAttack;
  m_nextState = s;
  if (s == MonsterAI_State_attack && m->m_attackDelta > 0) {
    s = MonsterAI_State_standby;
    m_nextState = MonsterAI_State_standby;
  }
  setCurState(s);
  if (m_nextState != MonsterAI_State_standby) return;
  m_nextState = MonsterAI_State_attack;
  if (m->m_attackDelta <= 0) return;
  const auto* boss = dynamic_cast<const BossLogic*>(m);
  if (m->m_isNeedDifDelta && (!boss || boss->hasAnimationsLeft())) {
    // The group delay is used for this one pause, then refilled from m_attackDelta_group for the
    // next.
    m_standDelta = m->m_curDelta_group;
    m->m_curDelta_group = m->m_attackDelta_group;
  } else {
    m_standDelta = m->m_attackDelta;
  }
}

void monsterAI::beAttacked() {
  Monster* m = m_monster.get();
  if (!m) return;
  if (m->m_curHp <= 0) {
    if (m->isBoss()) AudioManager::isCloseAudio(true);
    // Has to come before the change to die, which overwrites the attack state tested here.
    if (m_aiState == MonsterAI_State_attack && m->m_attackType == attack_type_rush) m->rushEnd();
    m->removeDebuff();
    setCurState(MonsterAI_State_die);
    return;
  }
  if (!m_isActived) {
    bossAnalytics(m, true);
    setCurState(MonsterAI_State_hurt);
    m_isActived = true;
  }
  // An aware monster that is fleeing or going home is not interrupted by a hit.
  if (m_aiState == MonsterAI_State_runaway || m_aiState == MonsterAI_State_back) return;
  if (m_aiState == MonsterAI_State_standby) setCurState(MonsterAI_State_hurt);
  // hurtAnimationEnd reads this: a monster hit while chasing goes straight to getAttackState,
  // without the cooldown test.
  m_stateNextByhurt = m_aiState;
  setCurState(MonsterAI_State_hurt);
}

void monsterAI::hurtAnimationEnd() {
  // A hurt taken while stunned ends into what is left of the stun.
  if (m_stunHeld && m_timeCount < m_dizzyDelta) {
    setCurState(MonsterAI_State_dizzy);
    return;
  }
  if (m_stateNextByhurt != MonsterAI_State_zhiuji) {
    if (m_stateNextByAttacked != MonsterAI_State_attack) {
      m_nextState = m_defaultState;
      setCurState(m_stateNextByAttacked);
      return;
    }
    if (m_aiState == MonsterAI_State_zhiuji || m_aiState == MonsterAI_State_attack) return;
    const Monster* m = m_monster.get();
    const float since = now() - m_lastArttackTime;
    // A hurt must not shorten the attack cooldown: with a delta of 2 and the last attack ended 0.5
    // seconds ago, the monster stands for 1.5 more.
    if (m && m_lastArttackTime > 0 && m->m_attackDelta > 0 && since < m->m_attackDelta) {
      setCurState(MonsterAI_State_standby);
      m_nextState = MonsterAI_State_attack;
      m_standDelta = m->m_attackDelta - since;
      return;
    }
  }
  setCurState(getAttackState());
}

// A new stun replaces the time left of an earlier one instead of adding to it.
void monsterAI::Dizzyed(float time) {
  m_timeCount = 0;
  m_dizzyDelta = time;
  m_stunHeld = true;
  setCurState(MonsterAI_State_dizzy);
  if (m_aiState != MonsterAI_State_dizzy) endStun();  // refused (paused or dead): no stun, no stars
}

void monsterAI::endStun() {
  m_stunHeld = false;
  if (m_monster) m_monster->dizzyEnd();
}

void monsterAI::setPause(bool pause) {
  // Set before the calls below, since setCurState would refuse their changes while m_pause is
  // still true.
  m_pause = pause;
  if (pause) {
    if (m_aiState == MonsterAI_State_zhiuji && m_NavAgent) m_NavAgent->stop();
    if (m_aiState == MonsterAI_State_hurt) m_stateNextByhurt = MonsterAI_State_none;
    return;
  }
  if (m_aiState == MonsterAI_State_attack) {
    AttackAnimationEnd();
    m_stateNextByhurt = MonsterAI_State_none;
  } else if (m_aiState == MonsterAI_State_hurt && m_monster) {
    // A hurt that ended while the pause refused every change would hold the monster frozen
    // until its next hit (after a cut-scene, say): it ends now.
    m_monster->hurtCmpt();
  }
}

// Exposes the template settings by name; the run-time state is left out.
void monsterAI::reflect(engine::Fields<monsterAI>& f) {
  f.inherit<BaseScript>()
      .add("m_defaultState", &monsterAI::m_defaultState)
      .add("m_stateNextAtAttack", &monsterAI::m_stateNextAtAttack)
      .add("m_stateNextByAttacked", &monsterAI::m_stateNextByAttacked)
      .add("m_minStandTimeDelta", &monsterAI::m_minStandTimeDelta)
      .add("m_maxStandTimeDelta", &monsterAI::m_maxStandTimeDelta)
      .add("m_addActiveDistance", &monsterAI::m_addActiveDistance);
}

ENGINE_COMPONENT(monsterAI)
