/*
 * Runs the charge and strike cycle of an attack. setReadyAtk starts the charge, update lets it
 * grow, Attack turns it into damage and plays the strike, and attackEnd closes the cycle. m_state
 * decides which calls take effect, and a press made too early is remembered in
 * m_isContinueAttackReady, so that attackEnd can begin the next charge.
 */
#include "combat/player/attack_logic.hpp"

#include <algorithm>

#include "combat/player/move_control.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/core/time.hpp"
#include "world/control/game_control.hpp"

void attackLogic::awake() {
  if (!m_spineAnimation) m_spineAnimation = gameObject()->getComponent<engine::SkeletonAnimation>();
}

void attackLogic::start() {
  if (!m_spineAnimation) m_spineAnimation = gameObject()->getComponent<engine::SkeletonAnimation>();
  if (m_spineAnimation && m_spineAnimation->valid())
    m_completeListener = m_spineAnimation->state().onComplete.add([this](engine::TrackEntry& e) { animationCompleted(e); });
}

void attackLogic::update() {
  if (m_state != attackState_ready || m_attackReadyTimeCount >= m_readyMaxTime) return;
  GameControl* control = GameControl::s_Instance();
  if (!control || control->m_naili <= 0) return;  // the charge stands still while stamina is out
  // Capped at the maximum, so getReadyPecent cannot exceed 1 through charging.
  m_attackReadyTimeCount = std::min(m_readyMaxTime, m_attackReadyTimeCount + engine::Time::deltaTime());
}

void attackLogic::setReadyAtk() {
  m_isCancel = false;
  // A charge or strike is not restarted; the request waits for attackEnd.
  if (m_state == attackState_ready || m_state == attackState_attack) {
    m_isContinueAttackReady = true;
    return;
  }
  m_attackAttr.mBeatbackDis = 0;
  m_attackAttr.mBeatbackDelay = 0;
  m_attackReadyTimeCount = 0;
  m_state = attackState_ready;
  if (m_spineAnimation && m_spineAnimation->valid()) m_spineAnimation->state().setAnimation(0, m_readyAtkAnima, false);
}

engine::TrackEntryPtr attackLogic::Attack() {
  // Drops a press remembered during the charge; only those made during the strike itself lead to
  // another charge.
  m_isContinueAttackReady = false;
  if (m_state != attackState_ready) return nullptr;
  if (GameControl* control = GameControl::s_Instance()) control->comsumeNaliByAttack();
  // With damage from 10 to 30, half a charge gives 20.
  m_curDamage = m_minDamage + (m_maxDamage - m_minDamage) * getReadyPecent();
  m_state = attackState_attack;
  // The state is already attack here, so even when null is returned for lack of a skeleton,
  // attackEnd is still needed to finish the cycle.
  if (!m_spineAnimation || !m_spineAnimation->valid()) return nullptr;
  // Clearing the tracks lets the strike start without mixing from the ready animation.
  m_spineAnimation->state().clearTracks();
  return m_spineAnimation->state().setAnimation(0, m_attackAnimation, false);
}

void attackLogic::attackEnd() {
  // Must come before setReadyAtk, which in the attack state would only remember the request again.
  m_state = attackState_attackover;
  if (!m_isContinueAttackReady) return;
  m_isContinueAttackReady = false;
  setReadyAtk();
}

// Unlike attackEnd, this also forgets a waiting press, so no new charge follows.
void attackLogic::stopReadyAttack() {
  m_state = attackState_attackover;
  m_isContinueAttackReady = false;
}

void attackLogic::reset() { stopReadyAttack(); }

bool attackLogic::isInAttack() const { return m_state == attackState_ready || m_state == attackState_attack; }

// A maximum time of zero or less counts as no charge, which gives the minimum damage.
float attackLogic::getReadyPecent() const { return m_readyMaxTime > 0 ? m_attackReadyTimeCount / m_readyMaxTime : 0; }

float attackLogic::getReadyAtkTime() const {
  if (!m_spineAnimation || !m_spineAnimation->valid()) return 0;
  return m_spineAnimation->data().animationDuration(m_readyAtkAnima);
}

// Carries the damage fixed by the last Attack, with the beat-back values cleared on each call.
AttackAttribute attackLogic::getAttackAttr() {
  m_attackAttr.mBeatbackDis = 0;
  m_attackAttr.mBeatbackDelay = 0;
  m_attackAttr.m_BaseDamage = m_curDamage;
  return m_attackAttr;
}

void attackLogic::changeReadyRotation(engine::Vec2 dir) {
  if (m_Role) m_Role->transform().setRotation(moveControl::facingOf(dir));
}

void attackLogic::animationCompleted(engine::TrackEntry& entry) {
  if (!m_spineAnimation || !m_spineAnimation->valid()) return;
  if (entry.animationName() == m_FishAnima) {
    // The cast plays once, then passes into its looping standby.
    m_spineAnimation->state().setAnimation(0, m_StandbyFishAnima, true);
  } else if (entry.animationName() == m_RetractFishAnima) {
    m_spineAnimation->state().clearTracks();
    // Clearing tracks leaves the skeleton in its last pose, so it is put back explicitly.
    m_spineAnimation->skeleton().setToSetupPose();
  }
}

void attackLogic::reflect(engine::Fields<attackLogic>& f) {
  f.add("m_Role", &attackLogic::m_Role).add("m_fishPos", &attackLogic::m_fishPos).add("m_spineAnimation", &attackLogic::m_spineAnimation);
}

ENGINE_COMPONENT(attackLogic)
