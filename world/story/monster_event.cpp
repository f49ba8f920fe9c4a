/*
 * Turns a monster's reports into one scripted action. start() looks up the Monster on the same
 * object and registers a state listener, an HP listener or both, as m_trigger asks. Each callback
 * stores the value it got and tests it, a mix event adding the value the other callback stored
 * last. When the test passes, OnAtived() raises m_fired, runs act() and destroys the event.
 */
#include "world/story/monster_event.hpp"

#include "combat/monsters/boss_logic.hpp"
#include "combat/monsters/monster.hpp"
#include "combat/monsters/monster_ai.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/core/scene.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "framework/services/talking_data_sdk.hpp"
#include "player/player_data.hpp"
#include "story/cutscenes/speech_bubble.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/map_script.hpp"

namespace {
constexpr float kSpeechSeconds = 3;
}  // namespace

void MonsterEvent::awake() { m_eventType = vorn::GameEvent_type_Monster; }

void MonsterEvent::start() {
  BaseEvent::start();
  m_monster = gameObject()->getComponent<Monster>();
  // Without a Monster on this object nothing is registered, so no report can fire the event.
  if (!m_monster) return;
  // The monster's lists outlive this event: a report after the event is gone reaches nothing.
  engine::Ref<MonsterEvent> self(this);
  const bool state = m_trigger == vorn::MonsterEvent_Trigger_state || m_trigger == vorn::MonsterEvent_Trigger_mix;
  const bool hp = m_trigger == vorn::MonsterEvent_Trigger_hp || m_trigger == vorn::MonsterEvent_Trigger_mix;
  // m_ai is read once, here: an AI given to the monster after start() is not listened to.
  if (state && m_monster->m_ai)
    m_monster->m_ai->addStateChangedListener([self](MonsterAI_State s) {
      if (self) self->OnMonsterStateChanged(s);
    });
  if (hp)
    m_monster->addHpChanged([self](float p) {
      if (self) self->onMonsetrHpChanged(p);
    });
}

void MonsterEvent::OnMonsterStateChanged(MonsterAI_State state) {
  // Stored even when it does not match, so that a mix event's later HP report sees that the
  // monster has left the state.
  m_curMonsterState = state;
  if (state != m_cheackedState) return;
  // A mix event whose monster reaches the state before any HP report fires at once: the last
  // fraction is still 0.
  if (m_trigger == vorn::MonsterEvent_Trigger_state ||
      (m_trigger == vorn::MonsterEvent_Trigger_mix && m_curHpPecent <= m_cheackedHpPecent))
    OnAtived();
}

void MonsterEvent::onMonsetrHpChanged(float curpecent) {
  m_curHpPecent = curpecent;
  // The threshold itself counts: with m_cheackedHpPecent at 0.5, a report of 0.6 stops here while
  // 0.5 goes on.
  if (curpecent > m_cheackedHpPecent) return;
  if (m_trigger == vorn::MonsterEvent_Trigger_hp ||
      (m_trigger == vorn::MonsterEvent_Trigger_mix && m_curMonsterState == m_cheackedState))
    OnAtived();
}

void MonsterEvent::OnAtived() {
  // The flag goes up before act(), so a report caused by the action itself, or one arriving before
  // the event is gone, cannot run the action twice.
  if (m_fired) return;
  m_fired = true;
  act();
  engine::destroy(this);
}

void MonsterEvent::act() {
  engine::GameObject* target = m_ParamObject.get();
  switch (m_Eventaction) {
    case MonsterEvent_Action_addGameObject: {
      MapScript* map = m_mapLogic.get();
      if (!m_ParamTemplate) break;
      if (engine::GameObject* added = engine::instantiate(*m_ParamTemplate, map ? map->gameObject() : nullptr)) {
        // The local z is set last, so the copy ends at depth 0 relative to its parent whatever
        // setPosition left there.
        added->transform().setPosition(m_paramPos);
        added->transform().setLocalZ(0);
      }
      break;
    }
    case MonsterEvent_Action_destroyGameObject:
      if (target) engine::destroy(target);
      break;
    case MonsterEvent_Action_ActiveGameObjects:
    case MonsterEvent_Action_DisActiveGameObjects:
      // Both cases share this line: the comparison gives true for ActiveGameObjects and false for
      // DisActiveGameObjects.
      if (target) target->setActive(m_Eventaction == MonsterEvent_Action_ActiveGameObjects);
      break;
    case MonsterEvent_Action_showHeadOverMessage: {
      if (GameControl* control = GameControl::s_Instance()) control->desHeadTip();
      MapScript* map = m_mapLogic.get();
      // Without a target the map's player role speaks; with no map either, the speaker is null.
      engine::GameObject* speaker = target ? target : (map ? map->m_PlayerRole.get() : nullptr);
      speech_bubble::show(speaker, m_strData, kSpeechSeconds);
      break;
    }
    case MonsterEvent_Action_OpenMap:
      // A map already unlocked ends here, which keeps the list free of a second entry and sends
      // neither the analytics call nor the broadcast.
      if (PlayerData::isMapUnlocked(m_strData)) break;
      PlayerData::m_curUnlockMap.push_back(m_strData);
      if (talkingDataSdk* sdk = talkingDataSdk::_instance()) sdk->mapUnlock(m_strData);
      PlayerData::m_lastUnLockMap = m_strData;
      // Sent after the list and m_lastUnLockMap are updated, so a listener that reads PlayerData
      // finds the new map there.
      vorn::BroadcastCenter::BoradCast(vorn::Common::GameData::BROADCAST_MapOpen,
                                       vorn::DataBundle::getDefaultBundle()->setValue("mapname", m_strData));
      break;
    case MonsterEvent_Action_ChangeBossAtkGroup:
      // The cast gives null for a monster that is not a BossLogic, and the action then does
      // nothing.
      if (auto* boss = dynamic_cast<BossLogic*>(m_monster.get())) boss->setAttackGroupIdx(m_intValue);
      break;
    default:  // SaveMap, as the game has always had it, and unknown actions do nothing
      break;
  }
}

// m_curHpPecent, m_curMonsterState, m_monster and m_fired are left out because they are runtime
// state, filled while the event runs.
void MonsterEvent::reflect(engine::Fields<MonsterEvent>& f) {
  f.inherit<BaseEvent>()
      .add("m_Eventaction", &MonsterEvent::m_Eventaction)
      .add("m_ParamObject", &MonsterEvent::m_ParamObject)
      .add("m_ParamTemplate", &MonsterEvent::m_ParamTemplate)
      .add("m_strData", &MonsterEvent::m_strData)
      .add("m_cheackedState", &MonsterEvent::m_cheackedState)
      .add("m_cheackedHpPecent", &MonsterEvent::m_cheackedHpPecent)
      .add("m_paramPos", &MonsterEvent::m_paramPos)
      .add("m_trigger", &MonsterEvent::m_trigger)
      .add("m_intValue", &MonsterEvent::m_intValue);
}

ENGINE_COMPONENT(MonsterEvent)
