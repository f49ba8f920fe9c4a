#include "combat/living/hp_logic.hpp"

#include <cmath>
#include <string>

#include "engine/core/component_registry.hpp"
#include "engine/core/transform.hpp"

void HPLogic::start() {
  if (m_HpText) m_HpText->sortingLayer = "top";
  if (m_atkText) m_atkText->sortingLayer = "top";
  m_localpos = transform().localPosition();
}

void HPLogic::lateUpdate() {
  engine::Transform* parent = transform().parent();
  if (!parent) return;
  // Upright and unmirrored whatever the creature's turn: no world rotation, and a mirror of
  // the parent is undone by our own scale.
  transform().setRotation(0);
  const engine::Vec2 parentScale = parent->lossyScale();
  engine::Vec2 own = transform().localScale();
  own.x = std::abs(own.x) * (parentScale.x < 0 ? -1.0f : 1.0f);
  own.y = std::abs(own.y) * (parentScale.y < 0 ? -1.0f : 1.0f);
  transform().setLocalScale(own);
  transform().setPosition(parent->position() + m_localpos);
}

void HPLogic::showMaxHp(int hp) {
  if (m_HpText) m_HpText->setText(std::to_string(hp));
}

void HPLogic::showDamage(int d) {
  if (m_atkText) m_atkText->setText(std::to_string(d));
}

void HPLogic::updateHpPecent(float curHp, float maxHp) {
  if (maxHp <= 0) return;  // templates are checked for this; a bar never divides by zero
  if (m_hpBar) {
    engine::Vec2 s = m_hpBar->transform().localScale();
    s.x = curHp / maxHp;
    m_hpBar->transform().setLocalScale(s);
  }
  if (m_HpText) m_HpText->setText(std::to_string(static_cast<int>(curHp)));
}

void HPLogic::reflect(engine::Fields<HPLogic>& f) {
  f.add("m_HpText", &HPLogic::m_HpText).add("m_atkText", &HPLogic::m_atkText).add("m_hpBar", &HPLogic::m_hpBar);
}

ENGINE_COMPONENT(HPLogic)
