/*
 * Guards and announces one cut-scene trigger, without running any command itself. When it starts,
 * the trigger is removed if the map logic refuses its id, and disabled if its command list fails
 * the check. After that, entering and leaving the radius send the same distance event, told apart
 * by its "active" value. The steps index their arrays without testing sizes, so they depend on the
 * check made here. Destruction reports to ActionCinemaManager, which ends a cut-scene that is
 * still running.
 */
#include "story/cutscenes/action_cinema.hpp"

#include "combat/player/player_logic.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "player/world_links.hpp"
#include "story/cutscenes/action_cinema_manager.hpp"
#include "world/maps/map_script.hpp"

using vorn::Common::ActionCinemaData;

namespace {

// Three nodes with a single speed give "m_spd has 1 entries for 3".
std::string shortBy(const char* array, size_t has, size_t needs) {
  return std::string(array) + " has " + std::to_string(has) + " entries for " + std::to_string(needs);
}

// What a command reads at each node's (or template's) place must be there.
std::string checkCommand(const ActionCinemaData& c) {
  // A camera release reads no parameters, so it alone may come without them.
  if (!c.m_param) return c.m_type == ActionCinema_Type_releasecamera ? "" : "no parameters";
  const vorn::Common::ActionCinemaParam& p = *c.m_param;
  const size_t nodes = p.m_gameobjects.size();
  switch (c.m_type) {
    case ActionCinema_Type_move:
      // Empty nodes count too, because the move command uses the node's index for all three
      // arrays. Surplus entries are ignored.
      if (p.m_posistion.size() < nodes) return shortBy("m_posistion", p.m_posistion.size(), nodes);
      if (p.m_spd.size() < nodes) return shortBy("m_spd", p.m_spd.size(), nodes);
      return "";
    case ActionCinema_Type_attack:
      if (p.m_strArr.size() < nodes) return shortBy("m_strArr", p.m_strArr.size(), nodes);
      if (p.m_rotates.size() < nodes) return shortBy("m_rotates", p.m_rotates.size(), nodes);
      return "";
    case ActionCinema_Type_showHeadOverMessage:
      if (p.m_strArr.size() < nodes) return shortBy("m_strArr", p.m_strArr.size(), nodes);
      return "";
    case ActionCinema_Type_addGameObject:
      if (p.m_posistion.size() < p.m_prefabs.size()) return shortBy("m_posistion", p.m_posistion.size(), p.m_prefabs.size());
      return "";
    case ActionCinema_Type_CameraFoucsOn:
      // The two entries are the start and end size of the zoom, so the number of nodes plays no
      // part.
      if (p.m_spd.size() < 2) return shortBy("m_spd", p.m_spd.size(), 2);
      return "";
    // Unknown kinds pass here as well; ActionCinemaSteps::run logs them and goes on.
    default:
      return "";
  }
}

}  // namespace

// Stops at the first faulty command and names its index, counted from 0.
std::string ActionCinema::checkCommands() const {
  for (size_t i = 0; i < m_actionDatas.size(); ++i)
    if (std::string fault = checkCommand(m_actionDatas[i]); !fault.empty())
      return "command " + std::to_string(i) + " (kind " + std::to_string(static_cast<int>(m_actionDatas[i].m_type)) +
             "): " + fault;
  return "";
}

void ActionCinema::awake() {
  RoleDiatnceEvent::awake();
  m_trigger = GameEvent_Trigger_ActionCinema;
}

void ActionCinema::start() {
  // Without map logic there is no record to ask, and the trigger stays.
  if (m_mapLogic && !m_mapLogic->cheackCinemaTriggerEnable(m_uuid)) {
    removeSelf();
    return;
  }
  // A command list that would read past its arrays is kept from playing at all.
  if (std::string fault = checkCommands(); !fault.empty()) {
    engine::log::error("action cut-scene ", m_uuid, " at ", gameObject()->path(), " is refused: ", fault);
    setEnabled(false);
  }
}

void ActionCinema::announce(bool active) {
  sendDistanceEvent(distanceBundle()->setValue("active", active)->setValue("ActionCinema", this));
}

void ActionCinema::OnAtived() {
  if (PlayerLogic* player = world_links::playerCharacter()) player->clearBuf();
  announce(true);
}

void ActionCinema::OnDisActive() { announce(false); }

void ActionCinema::Complete() {
  // A trigger that remains is not recorded as used either, so the map can offer it again.
  if (m_willRemain) return;
  if (m_mapLogic) m_mapLogic->rmoveCinemaTrigger(m_uuid);
  removeSelf();
}

void ActionCinema::onDestroy() {
  // A map that unloads takes its cut-scenes with it; nothing may go on acting on its objects.
  ActionCinemaManager::abandon(this);
  // The base class is torn down second, since abandon still reads the trigger's path for its log
  // and hands the trigger to the finished listeners.
  RoleDiatnceEvent::onDestroy();
}

void ActionCinema::reflect(engine::Fields<ActionCinema>& f) {
  f.inherit<RoleDiatnceEvent>()
      .add("m_uuid", &ActionCinema::m_uuid)
      .add("m_actionDatas", &ActionCinema::m_actionDatas)
      .add("m_needHideUI", &ActionCinema::m_needHideUI)
      .add("m_willRemain", &ActionCinema::m_willRemain);
}

ENGINE_COMPONENT(ActionCinema)
