// What the world's rules ask of the character (ending its debuffs of one kind, its movement
// and attack state, standing and the body animations of fishing and cut-scenes), kept in a file
// of its own: the game controller calls these, and its tests answer them with fakes of their
// own.
#include "combat/debuff/debuff_logic.hpp"
#include "combat/player/attack_logic.hpp"
#include "combat/player/move_control.hpp"
#include "combat/player/player_logic.hpp"
#include "engine/core/game_object.hpp"
#include "engine/skeleton/skeleton_animation.hpp"

void PlayerLogic::clearBuf(int debuffType) {
  for (DebuffLogic* d : gameObject()->getComponents<DebuffLogic>())
    if (d->BuffType() == debuffType) d->resetDelta(0, 0);
}

bool PlayerLogic::isMoveStateRun() const { return m_moveLogic && m_moveLogic->m_state == moveControl::moveState_run; }
bool PlayerLogic::isMoveStateAttack() const { return m_moveLogic && m_moveLogic->m_state == moveControl::moveState_attack; }
bool PlayerLogic::isInAttack() const { return m_atkLogic && m_atkLogic->isInAttack(); }

void PlayerLogic::standByAnimation() {
  m_isfishing = false;
  if (m_moveLogic) m_moveLogic->setRotationLock(false);
  if (!m_bodyAnimation || !m_bodyAnimation->valid()) return;
  if (m_bodyAnimation->state().currentName(0) == m_standByAnimation) return;
  setWeaponVis(true);
  m_bodyAnimation->state().setAnimation(0, m_standByAnimation, true);
}

void PlayerLogic::playBodyAnimation(const std::string& anima, bool loop) {
  if (!m_bodyAnimation || !m_bodyAnimation->valid()) return;
  if (m_bodyAnimation->state().currentName(0) == anima) return;
  m_bodyAnimation->state().setAnimation(0, anima, loop);
}
