/*
 * Tracks a group of monsters and opens a gate when none is left. start fills m_alive and listens
 * to each monster's AI, every reported death prunes the list, and an empty list leads to open.
 * m_opened, once set, silences both the death handling and the hint shown on touching the gate.
 */
#include "story/tutorial/scenes/teach_task.hpp"

#include <algorithm>

#include "combat/monsters/monster_ai.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/physics/collider_2d.hpp"
#include "framework/core/global.hpp"
#include "framework/services/talking_data_sdk.hpp"
#include "screens/hud/game_view.hpp"
#include "world/control/game_control.hpp"

void teachTask::start() {
  // The listeners are kept by the monsters' AIs, so they test a reference to the gate instead of
  // relying on it still being there.
  engine::Ref<teachTask> self(this);
  for (const auto* monster : {&m_monster1, &m_monster2, &m_monster3, &m_monster4, &m_monster5, &m_monster6}) {
    if (!*monster) continue;
    m_alive.push_back(*monster);
    monsterAI* ai = (*monster)->gameObject()->getComponent<monsterAI>();
    if (ai)
      ai->addStateChangedListener([self](MonsterAI_State state) {
        if (self) self->monsterStateChanged(state);
      });
  }
}

void teachTask::monsterStateChanged(MonsterAI_State state) {
  if (state != MonsterAI_State_die || m_opened) return;
  // Rechecks the whole list instead of counting deaths, so a repeated report does no harm. With
  // two left, one death leaves one and the gate stays shut; the next empties the list. This needs
  // m_aiState to be die already when the listener runs. A monster without an AI stays listed until
  // its object is gone.
  std::erase_if(m_alive, [](const engine::Ref<Monster>& m) {
    if (!m) return true;
    const monsterAI* ai = m->gameObject()->getComponent<monsterAI>();
    return ai && ai->m_aiState == MonsterAI_State_die;
  });
  if (m_alive.empty()) open();
}

void teachTask::open() {
  m_opened = true;
  if (talkingDataSdk* sdk = talkingDataSdk::instance) sdk->teachData("9_shasiguaiwu");
  if (m_isShow) m_isShow->setActive(true);
  if (!m_isHide) return;
  // The object stays active; as triggers its colliders no longer block, whatever their shape.
  for (engine::Collider2D* collider : m_isHide->getComponents<engine::Collider2D>()) collider->setIsTrigger(true);
}

void teachTask::onCollisionEnter2D(const engine::Collision2D& collision) {
  if (m_opened || !collision.gameObject || collision.gameObject->tag() != "Player") return;
  GameControl* control = GameControl::s_Instance();
  if (GameView* hud = control ? control->m_gameView.get() : nullptr)
    hud->showDefaultToast(vorn::Global::m_curLanguage == vorn::res_Location_ch ? "需要清除所有敌人"
                                                                              : "Need to be clear all monseters");
}

void teachTask::reflect(engine::Fields<teachTask>& f) {
  f.add("m_monster1", &teachTask::m_monster1)
      .add("m_monster2", &teachTask::m_monster2)
      .add("m_monster3", &teachTask::m_monster3)
      .add("m_monster4", &teachTask::m_monster4)
      .add("m_monster5", &teachTask::m_monster5)
      .add("m_monster6", &teachTask::m_monster6)
      .add("m_isShow", &teachTask::m_isShow)
      .add("m_isHide", &teachTask::m_isHide);
}

ENGINE_COMPONENT(teachTask)
