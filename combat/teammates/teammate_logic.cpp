/*
 * Moves a companion and makes it fight, driven by the state in m_teamState. step decides whether
 * it wanders, follows, looks for a target or fights, and physicsStep turns the following states
 * into paths and speeds. A strike only starts an animation: the skeleton's events deal the damage,
 * and its end brings the companion back to standby. wake has to run before begin, which listens to
 * the skeleton found there. Damage goes to TeammateData, after which the bar is updated and defeat
 * is checked.
 */
#include "combat/teammates/teammate_logic.hpp"

#include "combat/attack/bone_shot.hpp"
#include "combat/debuff/debuff_logic.hpp"
#include "combat/living/hp_logic.hpp"
#include "combat/monsters/monster.hpp"
#include "combat/teammates/teammate_data.hpp"
#include "combat/teammates/teammate_manager.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "framework/services/audio_manager.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/map_script.hpp"

ENGINE_COMPONENT(TeammateLogic)

namespace {

constexpr float kTurnTime = 0.2f;
// Two places closer than this count as the same, since computed float positions seldom match
// exactly.
constexpr float kSame = 0.00001f;

GameControl* control() { return GameControl::s_Instance(); }

}  // namespace

engine::Vec2 TeammateLogic::position() const { return transform().position(); }

// m_follower is the one this companion goes after. Without one, the spot is counted from its own
// position.
engine::Vec2 TeammateLogic::followSpot() const {
  return (m_follower ? m_follower->transform().position() : position()) + mOffsetToFollower;
}

// Measured to the spot beside the one it follows, not to that one itself; 0 when there is nobody
// to follow.
float TeammateLogic::distanceToFollower() const { return m_follower ? engine::distance(position(), followSpot()) : 0; }

void TeammateLogic::wake() {
  // The area is given by its centre and turned into its lower corner here, because Wander draws
  // from x to x + w: centre 10 and width 4 become 8 to 12. A second run would shift it again.
  if (m_wanderArea != engine::Rect{}) {
    m_wanderArea.x -= m_wanderArea.w / 2;
    m_wanderArea.y -= m_wanderArea.h / 2;
  }
  if (!m_spineAnimation) m_spineAnimation = gameObject()->getComponentInChildren<engine::SkeletonAnimation>(true);
  if (!m_navAgent) m_navAgent = gameObject()->getComponent<engine::NavAgent>();
  if (!m_teamateData) m_teamateData = gameObject()->getComponent<TeammateData>();
}

void TeammateLogic::begin() {
  if (m_spineAnimation && m_spineAnimation->valid()) {
    engine::AnimationState& state = m_spineAnimation->state();
    m_eventListener = state.onEvent.add([this](engine::TrackEntry&, const engine::SkeletonEvent& ev) { spineEvent(ev); });
    m_completeListener = state.onComplete.add([this](engine::TrackEntry& e) { spineAnimationEnd(e); });
  }
  // Sent ahead of the first strike, so that the receivers know who strikes by the time spineEvent
  // sets off a damage box.
  gameObject()->broadcastMessage("setAttacker", gameObject());
  // onStandby does nothing for a companion already standing by; clearing the state makes it start
  // the standby animation.
  m_teamState = TeammateState_none;
  onStandby();
}

// Both listeners hold a bare pointer to this companion, so they have to go before it does, or a
// skeleton that outlives it would call into a dead object.
void TeammateLogic::releaseSkeleton() {
  if (m_spineAnimation && m_spineAnimation->valid()) {
    m_spineAnimation->state().onEvent.remove(m_eventListener);
    m_spineAnimation->state().onComplete.remove(m_completeListener);
  }
}

void TeammateLogic::playLoop(const std::string& name) {
  if (!m_spineAnimation || !m_spineAnimation->valid() || name.empty()) return;
  engine::AnimationState& state = m_spineAnimation->state();
  engine::TrackEntryPtr cur = state.current(0);
  // A loop that is already running is left alone. physicsStep asks for the walk at each call and
  // would otherwise hold it at its first frame.
  if (cur && cur->loop && cur->animationName() == name) return;
  state.setAnimation(0, name, true);
}

// Starts over even when the same animation is playing, so that each strike runs in full and sends
// its events.
void TeammateLogic::playOnce(const std::string& name) {
  if (m_spineAnimation && m_spineAnimation->valid() && !name.empty()) m_spineAnimation->state().setAnimation(0, name, false);
}

bool TeammateLogic::hasActiveTarget() const { return m_attackTarget && m_attackTarget->activeInHierarchy(); }

float TeammateLogic::distanceToTarget() const {
  return m_attackTarget ? engine::distance(position(), m_attackTarget->transform().position()) : 0;
}

void TeammateLogic::dropTarget() { m_attackTarget.reset(); }

void TeammateLogic::enterFollow() {
  // On entering the state the path timer is filled, so the next physicsStep asks for a path at
  // once. While already following it keeps its count, or calls from each step would ask for a path
  // every time.
  if (m_teamState != TeammateState_follow) m_findpathTimeCount = m_findpathDelta;
  m_teamState = TeammateState_follow;
}

// The tests stand in order of priority: a stun, being at home, wandering with nobody to follow,
// being too far away, the fight, and last the walk back to the follower.
void TeammateLogic::step() {
  if (m_teamState == TeammateState_dazzy) return;
  GameControl* gc = control();
  if (gc && gc->isInHome()) return;
  if (!(m_active && m_follower)) {
    if (m_wander) Wander();
    return;
  }
  const float a = distanceToFollower();
  if (m_teamState == TeammateState_closeToFollower && a > m_followDistance) return;
  // Past this distance the fight is given up, even with the target still active, and following
  // takes over.
  if (a >= m_forceToFollowInFreeBattle) {
    dropTarget();
    enterFollow();
    return;
  }
  if (m_attackTarget && !hasActiveTarget()) {
    // The monster fell or left: a companion running at it or striking it stops there.
    dropTarget();
    if (m_teamState == TeammateState_toAttack || m_teamState == TeammateState_attack) onStandby();
  }
  if (hasActiveTarget()) {
    BattleLogic();
  } else if (mBattleSatte == FollowState_freeBattle && gc) {
    // Only in free battle does it look for a target by itself; otherwise it fights what
    // setAttackTarget gave it.
    if (Monster* m = gc->getNearstMonsterTo(position(), kFreeBattleSight)) {
      m_attackTarget = m->gameObject();
      toAttack();
    }
  }
  // Asked again because BattleLogic may just have dropped the target and the search may just have
  // found one.
  if (hasActiveTarget()) return;
  if (m_teamState == TeammateState_follow || m_teamState == TeammateState_closeToFollower)
    m_findpathTimeCount += engine::Time::deltaTime();
  if (a <= m_followDistance) return;
  // Recognises a spot that cannot be reached: the companion has not moved since the last step that
  // sent it following, the spot is the one already tried, and it is fairly near. With an offset 2
  // long, near means below 2.6. Without this it would switch between following and standby for
  // good.
  const bool stuckAtStart = engine::distance(position(), mstartMovePos) < kSame &&
                            engine::distance(followSpot(), mFollowerDestion) < kSame &&
                            a < 1.3f * engine::length(mOffsetToFollower);
  if (stuckAtStart) return;
  enterFollow();
  mstartMovePos = position();
}

void TeammateLogic::physicsStep() {
  if (!m_navAgent) return;
  if (m_teamState == TeammateState_follow || m_teamState == TeammateState_closeToFollower) {
    playLoop(m_walkAnimation);
    // The speed rises over the first unit beyond the follow distance. With a follow distance of 3
    // and speeds from 1 to 5, a distance of 3.5 gives 3, and from 4 on it is 5.
    const float c = engine::clamp01(distanceToFollower() - m_followDistance);
    m_navAgent->maxSpeed = m_minMoveSpeed + c * (m_maxMoveSpeed - m_minMoveSpeed);
    if (m_findpathTimeCount >= m_findpathDelta) {
      m_findpathTimeCount = 0;
      // Kept as it was when the path was asked for, so that step can tell whether the spot has
      // moved since.
      mFollowerDestion = followSpot();
      m_navAgent->setDestination(mFollowerDestion, [this](bool arrived) { reachDestination(arrived); });
    }
  } else if (m_teamState == TeammateState_toAttack && m_findpathTimeCount >= m_findpathDelta && m_attackTarget) {
    m_findpathTimeCount = 0;
    m_navAgent->maxSpeed = m_normalSpeed;
    m_navAgent->setDestination(m_attackTarget->transform().position());
    playLoop(m_runAnimation);
  }
}

void TeammateLogic::reachDestination(bool) {
  // A path that failed also ends in standby; step sets the companion going again if it is still
  // too far off. The state is tested because the call can come after a fight or a stun has begun,
  // which must not be cut short.
  if (m_teamState == TeammateState_follow || m_teamState == TeammateState_closeToFollower) onStandby();
}

// Called by step only with an active target, which is why the cases below use m_attackTarget
// without a test.
void TeammateLogic::BattleLogic() {
  const TeammateData* data = m_teamateData.get();
  const float reach = data ? data->m_attackDistance : 0;
  switch (m_teamState) {
    case TeammateState_attack:
      LookAt(m_attackTarget->transform().position(), kTurnTime);
      break;
    case TeammateState_toAttack:
      if (distanceToTarget() <= reach) onAttack();
      break;
    case TeammateState_standby:
      // The pause counts only while standing by, and spineAnimationEnd sets it back to 0, so it
      // runs from the end of a strike. With an m_attackDelta of 2 and an animation of half a
      // second, strikes come about 2.5 seconds apart.
      m_attackDeltaTimeCount += engine::Time::deltaTime();
      if (m_attackDeltaTimeCount >= (data ? data->m_attackDelta : 0)) {
        if (distanceToTarget() <= reach) {
          onAttack();
        } else {
          toAttack();
        }
      }
      break;
    default:
      break;
  }
  // A companion told to follow breaks off once its follower is this far away, though not in the
  // middle of a strike. With the target gone, step goes on to its follow part in the same call.
  if (mBattleSatte == FollowState_follow && m_teamState != TeammateState_attack &&
      distanceToFollower() >= (data ? data->m_unBattleDistance : 3)) {
    dropTarget();
    if (m_navAgent) m_navAgent->stop();
  }
}

// Stops the agent first, so that it strikes standing. The state lasts until spineAnimationEnd sees
// this animation finish.
void TeammateLogic::onAttack() {
  if (m_navAgent) m_navAgent->stop();
  m_teamState = TeammateState_attack;
  playOnce(m_attackAnimation);
  if (m_attackTarget) LookAt(m_attackTarget->transform().position(), kTurnTime);
}

void TeammateLogic::toAttack() {
  if (!m_attackTarget) return;
  const engine::Vec2 at = m_attackTarget->transform().position();
  if (m_navAgent) {
    m_navAgent->maxSpeed = m_normalSpeed;
    m_navAgent->setDestination(at);
  }
  m_teamState = TeammateState_toAttack;
  playLoop(m_runAnimation);
  LookAt(at, kTurnTime);
}

void TeammateLogic::spineAnimationEnd(engine::TrackEntry& entry) {
  // Other animations end too, and a stun may have changed the state in the meantime; neither
  // counts as a finished strike.
  if (m_teamState != TeammateState_attack || entry.animationName() != m_attackAnimation) return;
  m_attackDeltaTimeCount = 0;
  onStandby();
}

void TeammateLogic::spineEvent(const engine::SkeletonEvent& ev) {
  const std::string& name = ev.name();
  if (name == "attacking") {
    if (!m_teamateData) return;
    // A copy, because getAttack fills the same object again at its next call.
    const AttackAttribute attack = m_teamateData->getAttack();
    // The damage goes out before the box named by the event is set off; the other way round, the
    // box would strike with the values of the attack before.
    gameObject()->broadcastMessage("setBoxDamage", attack);
    gameObject()->broadcastMessage("excuteDamageBox", ev.stringValue);
  } else if (name == "playsound") {
    AudioManager::playAudio(ev.stringValue);
  } else if (name == "shoot") {
    shoot(ev.stringValue);
  }
}

// The text is a bone and a path parted by a comma, or a bone alone, which fires kDefaultArrow:
// without a comma, substr takes the whole text as the bone. Only the base damage goes along, not
// the elements.
void TeammateLogic::shoot(const std::string& what) {
  if (!m_spineAnimation || !m_teamateData) return;
  const std::size_t comma = what.find(',');
  const std::string path = comma == std::string::npos ? std::string(kDefaultArrow) : what.substr(comma + 1);
  MapScript* map = m_mapLogic.get();
  fireFromBone(*m_spineAnimation, what.substr(0, comma), path, *gameObject(), map ? map->gameObject() : nullptr,
               m_teamateData->getAttack().m_BaseDamage);
}

void TeammateLogic::Wander() {
  m_teamState = TeammateState_wander;
  // Lowered so that step does not pick a new place at each call. The arrival raises it again after
  // a rest of 1 to 3.5 seconds.
  m_wander = false;
  // A companion given no area stays where it stands.
  if (m_wanderArea == engine::Rect{}) return;
  const engine::Vec2 to{engine::random::range(m_wanderArea.x, m_wanderArea.x + m_wanderArea.w),
                        engine::random::range(m_wanderArea.y, m_wanderArea.y + m_wanderArea.h)};
  MoveToWithCallBack(to, m_maxMoveSpeed * 0.5f, [this](bool) {
    onStandby();
    CallBackDelay(engine::random::range(1.0f, 3.5f), [this] { m_wander = true; });
  });
}

void TeammateLogic::setActive(bool active) {
  if (active == m_active) return;
  m_active = active;
  onStandby();
}

void TeammateLogic::onStandby() {
  // A companion already standing by keeps any path it was given without a change of state, as
  // toHomePos does.
  if (m_teamState == TeammateState_standby) return;
  if (m_navAgent) m_navAgent->stop();
  m_teamState = TeammateState_standby;
  playLoop(m_standbyAnimation);
}

// Without data there is nothing to save, which counts as success; a companion that keeps no file
// gives false.
bool TeammateLogic::saveData() { return !m_teamateData || m_teamateData->saveToFile(); }

// Without an agent the callback is dropped uncalled, so nothing that must happen should depend on
// it alone.
void TeammateLogic::MoveToWithCallBack(engine::Vec2 pos, float spd, ArrivedCallback callback) {
  if (m_navAgent) {
    m_navAgent->maxSpeed = spd;
    m_navAgent->setDestination(pos, std::move(callback));
  }
  playLoop(m_walkAnimation);
}


void TeammateLogic::onMapChanged() {
  // Target and path belong to the map just left, so both go before the companion is set down
  // beside its follower.
  dropTarget();
  if (m_navAgent) m_navAgent->stop();
  transform().setPosition(followSpot());
  transform().setLocalZ(0);
}

void TeammateLogic::updateHP() {
  if (m_progressHpBar && m_teamateData && m_teamateData->getMaxHp() > 0)
    m_progressHpBar->updateHpPecent(static_cast<float>(m_teamateData->getCurHp()), static_cast<float>(m_teamateData->getMaxHp()));
}

void TeammateLogic::updatePower() {
  if (m_progressPowerBar && m_teamateData && m_teamateData->getMaxPower() > 0)
    m_progressPowerBar->updateHpPecent(static_cast<float>(m_teamateData->getCurPower()),
                                       static_cast<float>(m_teamateData->getMaxPower()));
}

void TeammateLogic::toHomePos() {
  if (m_navAgent) m_navAgent->setDestination(m_homePos);
}

void TeammateLogic::toFollow() { enterFollow(); }
void TeammateLogic::toCloseFollower() { m_teamState = TeammateState_closeToFollower; }
void TeammateLogic::onStopFollow() { m_teamState = TeammateState_wander; }
void TeammateLogic::setAttackTarget(engine::GameObject* monster) { m_attackTarget = monster; }
void TeammateLogic::setCurrentMapScript(MapScript* ms) { setMapScript(engine::Ref<MapScript>(ms)); }
void TeammateLogic::onConversely() {}

void TeammateLogic::loseHp(float damage) {
  if (m_teamateData) m_teamateData->setDamage(damage);
}

void TeammateLogic::checkDefeat() {
  // A companion that is already switched off is passed over, so a late hit or tick does not make
  // it leave again.
  if (!m_teamateData || m_teamateData->getCurHp() > 0 || !gameObject()->activeSelf()) return;
  // Saved before it leaves, so that the file holds the HP of 0 it went down with.
  saveData();
  TeammateManager::teammateLeave(this);
}

void TeammateLogic::takeHit(const AttackAttribute& attr) {
  if (!m_teamateData) return;
  // Each of the four parts acts only above 0. The third takes no HP at once but becomes a lasting
  // effect with its full value. The amounts are shown 0.3 apart so that they do not cover one
  // another, and defeat is checked once, after all parts.
  const std::array<float, 4> damage = attr.calculateDamage(m_teamateData->getCurrDef(), m_teamateData->getCurEleDef());
  const engine::Vec2 p = position();
  const float z = transform().localZ() - 5;
  if (damage[0] > 0) {
    showDamage(static_cast<int>(damage[0]), {p.x, p.y, z}, "Prefabs/normalDamage", false);
    loseHp(damage[0]);
  }
  if (damage[1] > 0) {
    showDamage(static_cast<int>(damage[1]), {p.x, p.y - 0.3f, z}, "Prefabs/fireDamage", false);
    loseHp(damage[1]);
    // The lasting effect carries a fifth of this part: 20 points give 4.
    if (engine::random::range(0, 9) > 7) addDebuf(5, damage[1] * 0.2f, Debuff_type_huo);
  }
  if (damage[2] > 0) addDebuf(5, damage[2], Debuff_type_du);
  if (damage[3] > 0) {
    showDamage(static_cast<int>(damage[3]), {p.x, p.y + 0.3f, z}, "Prefabs/leidianDamage", false);
    loseHp(damage[3]);
    if (engine::random::range(0, 99) <= 14) Dizzy();
  }
  updateHP();
  checkDefeat();
}

// Keeps one effect of each kind. Another hit of the same kind only renews the running one and
// leaves its damage as it was; the new amount counts only when the effect is first made.
void TeammateLogic::addDebuf(float delta, float damage, Debuff_type type) {
  for (DebuffLogic* d : gameObject()->getComponents<DebuffLogic>()) {
    if (d->BuffType() != type) continue;
    d->resetDelta(delta, 0);
    return;
  }
  gameObject()->addComponent<DebuffLogic>()->initData(this, delta, damage, type);
}

// Nothing else ends a stun the hit code gives: it wears off on the scaled clock, as a monster's.
void TeammateLogic::stun() {
  m_teamState = TeammateState_dazzy;
  if (m_navAgent) m_navAgent->stop();
  playLoop(m_standbyAnimation);
  // Each stun takes a new number, and the delayed call ends it only while that number is still the
  // latest. A second stun halfway through the first therefore lasts its full time instead of
  // ending with the first.
  const int stun = ++m_stunCount;
  CallBackDelay(kStunSeconds, [this, stun] {
    if (m_teamState == TeammateState_dazzy && stun == m_stunCount) onStandby();
  });
}

// Follows the order of takeHit: HP, bar, number, defeat. Both the loss and the number shown are
// whole, so a tick of 0.8 takes nothing and shows 0.
void TeammateLogic::takeTick(float damage, const char* prefab) {
  loseHp(damage);
  updateHP();
  const engine::Vec2 p = position();
  showDamage(static_cast<int>(damage), {p.x, p.y - 0.3f, transform().localZ() - 5}, prefab, false);
  checkDefeat();
}


// The agent and the skeleton can be set from here, which is why wake looks up only those left
// empty. The current state, the target and the timers are not listed.
void TeammateLogic::reflect(engine::Fields<TeammateLogic>& f) {
  f.inherit<LivingObject>()
      .add("mBattleSatte", &TeammateLogic::mBattleSatte)
      .add("m_walkAnimation", &TeammateLogic::m_walkAnimation)
      .add("m_runAnimation", &TeammateLogic::m_runAnimation)
      .add("m_standbyAnimation", &TeammateLogic::m_standbyAnimation)
      .add("m_attackAnimation", &TeammateLogic::m_attackAnimation)
      .add("m_converselyAnimation", &TeammateLogic::m_converselyAnimation)
      .add("m_prefabName", &TeammateLogic::m_prefabName)
      .add("m_active", &TeammateLogic::m_active)
      .add("m_wander", &TeammateLogic::m_wander)
      .add("m_followDistance", &TeammateLogic::m_followDistance)
      .add("m_maxMoveSpeed", &TeammateLogic::m_maxMoveSpeed)
      .add("m_minMoveSpeed", &TeammateLogic::m_minMoveSpeed)
      .add("m_normalSpeed", &TeammateLogic::m_normalSpeed)
      .add("m_wanderArea", &TeammateLogic::m_wanderArea)
      .add("m_progressHpBar", &TeammateLogic::m_progressHpBar)
      .add("m_progressPowerBar", &TeammateLogic::m_progressPowerBar)
      .add("m_forceToFollowInFreeBattle", &TeammateLogic::m_forceToFollowInFreeBattle)
      .add("m_navAgent", &TeammateLogic::m_navAgent)
      .add("m_spineAnimation", &TeammateLogic::m_spineAnimation)
      .add("m_findpathDelta", &TeammateLogic::m_findpathDelta);
}
