#pragma once
// A scripted moment of a monster or a boss: when the monster reaches a given AI state, an HP
// fraction, or both, one action runs (an object added, removed, shown or hidden, a line over a
// speaker, a map unlocked, a boss's attack group changed), and the event removes itself: it
// fires at most once per life of its monster.
#include <memory>
#include <string>

#include "combat/monsters/monster_ai_state.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/prefab.hpp"
#include "world/triggers/base_event.hpp"

class Monster;

namespace vorn {
enum MonsterEvent_Trigger {
  MonsterEvent_Trigger_none = -1,
  MonsterEvent_Trigger_state = 0,
  MonsterEvent_Trigger_hp = 1,
  MonsterEvent_Trigger_mix = 2,  // the state and the HP together
  MonsterEvent_type_max = 3,
};
}  // namespace vorn

enum MonsterEvent_Action {
  MonsterEvent_Action_none = -1,
  MonsterEvent_Action_addGameObject = 0,
  MonsterEvent_Action_destroyGameObject = 1,
  MonsterEvent_Action_ActiveGameObjects = 2,
  MonsterEvent_Action_DisActiveGameObjects = 3,
  MonsterEvent_Action_showHeadOverMessage = 4,
  MonsterEvent_Action_OpenMap = 5,
  MonsterEvent_Action_ChangeBossAtkGroup = 6,
  MonsterEvent_Action_SaveMap = 7,
  MonsterEvent_Action_max = 8,
};

class MonsterEvent : public BaseEvent {
 public:
  MonsterEvent_Action m_Eventaction = MonsterEvent_Action_none;
  engine::Ref<engine::GameObject> m_ParamObject;  // the object acted on, or the speaker
  // The template an addGameObject copies (templates are resources here, named by path).
  std::shared_ptr<const engine::Prefab> m_ParamTemplate;
  std::string m_strData;  // a speech bubble's text, or the resource path of a map to open
  MonsterAI_State m_cheackedState = MonsterAI_State_none;
  float m_cheackedHpPecent = 0;
  engine::Vec2 m_paramPos;
  vorn::MonsterEvent_Trigger m_trigger = vorn::MonsterEvent_Trigger_none;
  int m_intValue = 0;  // a boss's attack group
  float m_curHpPecent = 0;
  MonsterAI_State m_curMonsterState = MonsterAI_State_none;
  engine::Ref<Monster> m_monster;

  void OnMonsterStateChanged(MonsterAI_State state);
  void onMonsetrHpChanged(float curpecent);
  // Runs the action, then the event is removed.
  void OnAtived() override;
  bool hasFired() const { return m_fired; }

  static void reflect(engine::Fields<MonsterEvent>& f);

 protected:
  void awake() override;
  void start() override;

 private:
  void act();
  bool m_fired = false;
};
