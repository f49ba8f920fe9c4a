/*
 * Runs one timed effect: initData() sets it up, update() counts down to each tick and to the end,
 * and the reset methods renew it in place. Ticks and the end notice go to the bearer through
 * IDebuff, but only while its component still exists.
 */
#include "combat/debuff/debuff_logic.hpp"

#include <algorithm>

#include "engine/core/component_registry.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"

const char* DebuffLogic::effectPath(Debuff_type type) {
  switch (type) {
    case Debuff_type_huo: return "Prefabs/eft_huo";
    case Debuff_type_du: return "Prefabs/eft_du";
    case Debuff_type_dian: return "Prefabs/eft_dian";
    default: return "";
  }
}

void DebuffLogic::initData(IDebuff* target, float delta, float damage, Debuff_type type) {
  m_target = target;
  // The plain interface pointer cannot tell whether the bearer is gone; this reference can, and
  // bearer() relies on it.
  m_targetComponent = dynamic_cast<engine::Component*>(target);
  m_delta = delta;
  m_damage = damage;
  m_type = type;
  const std::string path = effectPath(type);
  if (path.empty() || !m_targetComponent) return;
  if (engine::GameObject* eft = engine::instantiate(path, m_targetComponent->gameObject())) {
    eft->transform().setLocalPosition({0, 0});
    eft->transform().setLocalZ(-1);
    m_eft = eft;
  }
}

void DebuffLogic::resetDelta(float delta, float damage) {
  m_damage = std::max(m_damage, damage);
  m_timing = 0;
  m_delta = delta;
}

void DebuffLogic::resetDeltaByLiuxue(float delta, float damage) {
  m_curBuffNum += 1;
  // The count starts at 1, so the second to fourth applications add damage: with 2 each, the tick
  // grows 2, 4, 6, 8 and then stays at 8, while later ones still renew the duration.
  if (m_curBuffNum < 5) m_damage += damage;
  m_bloodTiemSecond = 0;
  m_timing = 0;
  m_delta = delta;
}

void DebuffLogic::start() {
  // Counters from their start values; a renewal that came before the first step keeps its
  // duration and damage, and so does a bleeding count it raised.
  m_timing = 0;
  m_timingSecond = 1;
  // A count above 1 means a renewal came before start(); its zeroed countdown must survive for the
  // prompt tick.
  if (m_curBuffNum <= 1) m_bloodTiemSecond = 2;
}

IDebuff* DebuffLogic::bearer() const { return m_targetComponent ? m_target : nullptr; }

void DebuffLogic::update() {
  if (m_ended) return;
  const float dt = engine::Time::deltaTime();
  IDebuff* target = bearer();
  if (m_type == Debuff_type_huo || m_type == Debuff_type_du) {
    m_timingSecond -= dt;
    if (m_timingSecond <= 0) {
      m_timingSecond = 1;
      if (target) m_type == Debuff_type_huo ? target->Burn(m_damage) : target->Piosion(m_damage);
    }
  } else if (m_type == Debuff_type_liuxue) {
    m_bloodTiemSecond -= dt;
    if (m_bloodTiemSecond < 0) {
      m_bloodTiemSecond = 2;
      if (target) target->blood(m_damage);
    }
  }
  m_timing += dt;
  // The end is tested after the tick, so a tick due in the last step is still dealt.
  if (m_timing < m_delta) return;
  m_ended = true;
  if (m_eft) engine::destroy(m_eft.get());
  // The bearer is looked up again because the tick above may have removed it.
  if ((target = bearer())) target->IDebuffEnd(m_type);
  engine::destroy(this);
}

ENGINE_COMPONENT(DebuffLogic)
