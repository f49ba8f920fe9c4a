/*
 * Carries out the movement decisions of the character on its rigid body and leg skeleton. The
 * state methods choose the leg animation and record the gait, while move turns a direction into
 * velocity and facing using the speed set beforehand. The last velocity is kept and reapplied at
 * physics steps, so stopping has to clear it.
 */
#include "combat/player/move_control.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "framework/services/audio_manager.hpp"

// Up gives 0 degrees, right -90, left 90 and down -180; a zero vector gives -90. The clamp keeps
// rounding from pushing acos outside its domain.
float moveControl::facingOf(engine::Vec2 dir) {
  const float len = engine::length(dir);
  const engine::Vec2 n = len > 0.00001f ? dir / len : engine::Vec2{};
  // The unsigned angle from +x, signed by the side of the x axis dir is on.
  const float theta = len > 0.00001f ? std::acos(std::clamp(n.x, -1.0f, 1.0f)) * 180.0f / 3.14159265f : 0.0f;
  const float s = dir.y < 0 ? -1.0f : 1.0f;
  return s * theta - 90;
}

void moveControl::start() {
  m_state = moveState_stop;
  if (!m_spineAnimation) m_spineAnimation = gameObject()->getComponent<engine::SkeletonAnimation>();
  if (m_spineAnimation && m_spineAnimation->valid()) {
    // Footsteps sound in the walk and run states, not while moving in the attack state.
    m_eventListener = m_spineAnimation->state().onEvent.add([this](engine::TrackEntry&, const engine::SkeletonEvent& e) {
      if (e.name() == "playsound" && (m_state == moveState_normal || m_state == moveState_run)) AudioManager::playAudio("au_RoleWalk");
    });
  }
}

void moveControl::onDestroy() { m_spineAnimation.reset(); }

void moveControl::setVelocity(engine::Vec2 v) {
  m_velocity = v;
  if (m_rigidbody) m_rigidbody->setVelocity(v);
}

void moveControl::fixedUpdate() {
  if (m_rigidbody && m_rigidbody->bodyType() == engine::RigidbodyType2D::Dynamic && m_rigidbody->velocity() != m_velocity)
    m_rigidbody->setVelocity(m_velocity);
}

void moveControl::playLegs(const std::string& anima) {
  if (!m_spineAnimation || !m_spineAnimation->valid()) return;
  engine::TrackEntryPtr cur = m_spineAnimation->state().current(0);
  // Restarting a loop that already plays would make the legs jump back to their first frame.
  if (cur && cur->loop && cur->animationName() == anima) return;
  m_spineAnimation->state().setAnimation(0, anima, true);
}

void moveControl::move(engine::Vec2 dir) {
  if (!m_enableMove) return;
  const float len = engine::length(dir);
  const engine::Vec2 n = len > 0.00001f ? dir / len : engine::Vec2{};
  setVelocity(n * m_spd);
  if (!m_lockRotation && m_rigidbody) m_rigidbody->transform().setRotation(facingOf(dir));
}

void moveControl::stop() {
  m_state = moveState_stop;
  setVelocity({});
  playLegs(m_standbyAnimation);
}

void moveControl::toWalk() {
  m_state = moveState_normal;
  playLegs(m_walkAnimation);
  m_lastMoveIsRun = false;
}

void moveControl::toRun() {
  m_state = moveState_run;
  playLegs(m_walkAnimation);
  m_lastMoveIsRun = true;
}

// Leaves m_lastMoveIsRun alone, so the gait from before the charge can be resumed afterwards.
void moveControl::toAttack() {
  m_state = moveState_attack;
  playLegs(m_walkAnimation);
}

bool moveControl::isMoving() const {
  return m_enableMove && (m_state == moveState_normal || m_state == moveState_run || m_state == moveState_attack);
}

// Disabling also stops the body; enabling does not set it moving again.
void moveControl::setMoveEnable(bool moveable) {
  m_enableMove = moveable;
  if (!moveable) stop();
}

void moveControl::setWalkAnimation(const std::string& anima) {
  m_walkAnimation = anima;
  if (isMoving()) playLegs(anima);
}

void moveControl::reflect(engine::Fields<moveControl>& f) {
  f.add("m_rigidbody", &moveControl::m_rigidbody)
      .add("m_spineAnimation", &moveControl::m_spineAnimation)
      .add("m_walkAnimation", &moveControl::m_walkAnimation)
      .add("m_standbyAnimation", &moveControl::m_standbyAnimation);
}

ENGINE_COMPONENT(moveControl)
