/*
 * start() settles whether the trigger works at all: it is removed when the map no longer enables
 * its m_uuid, disabled when an entry is faulty, and otherwise subscribed to player data changes.
 * Entering and leaving broadcast the trigger itself. A data change that makes a received task
 * deliverable shrinks m_activedDistance and schedules reflushDistance(), so the player leaves and
 * enters again without moving.
 */
#include "world/story/task_trigger.hpp"

#include <algorithm>

#include "combat/player/player_logic.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "player/player_data.hpp"
#include "player/world_links.hpp"
#include "world/maps/map_script.hpp"

using vorn::BroadcastCenter;
using vorn::Common::GameData;

TaskTrigger::TaskTrigger() {
  // The name must stay equal to the string BroadcaseListener() passes to invoke(), which reaches
  // the method by that name.
  bindMethod("reflushDistance", [this] { reflushDistance(); });
}

std::string TaskTrigger::checkEntries() const {
  // Stops at the first faulty entry, so further faults show only once that one is mended.
  for (const TaskTriggerData& entry : m_taskDatas)
    if (std::string fault = entry.check(); !fault.empty()) return fault;
  return "";
}

void TaskTrigger::start() {
  m_trigger = GameEvent_Trigger_task;
  if (m_mapLogic && !m_mapLogic->cheackTaskTriggerEnable(m_uuid)) {
    removeSelf();
    return;
  }
  // A trigger whose entries cannot be read would give or refuse tasks by chance: it stays out.
  if (std::string fault = checkEntries(); !fault.empty()) {
    engine::log::error("task trigger ", m_uuid, " at ", gameObject()->path(), " is refused: ", fault);
    // Returning before addListener leaves m_listening false, so onDestroy() has no subscription to
    // remove.
    setEnabled(false);
    return;
  }
  m_listening = BroadcastCenter::addListener(GameData::BROADCAST_PlayerDataChanged,
                                             vorn::listen(this, &TaskTrigger::BroadcaseListener));
}

void TaskTrigger::onDestroy() {
  if (m_listening)
    BroadcastCenter::removeListener(GameData::BROADCAST_PlayerDataChanged,
                                    vorn::listen(this, &TaskTrigger::BroadcaseListener));
  m_listening = false;
  RoleDiatnceEvent::onDestroy();
}

void TaskTrigger::announce(bool active) {
  sendDistanceEvent(distanceBundle()->setValue("active", active)->setValue("TaskTrigger", this));
}

void TaskTrigger::OnAtived() {
  if (PlayerLogic* player = world_links::playerCharacter()) player->clearBuf();
  announce(true);
}

void TaskTrigger::OnDisActive() { announce(false); }

void TaskTrigger::BroadcaseListener(const std::string&, vorn::DataBundle*) {
  // A trigger on its way out (destroyed inside this very delivery) re-arms nothing.
  if (isRemoved() || gameObject()->isDestroyQueued() || !enabled()) return;
  int idx = -1;
  // The first received id that is active, as main or side task, wins: with {4, 7} received and
  // only 7 active, idx becomes 7. It stays -1 when none is active.
  for (int id : m_receivedTaskId) {
    const auto& side = PlayerData::m_curActivedNormalTaskIdx;
    if (id == PlayerData::curActivedMainTaskIdx || std::find(side.begin(), side.end(), id) != side.end()) {
      idx = id;
      break;
    }
  }
  // The radius test also blocks a second re-arm during the delay: a radius of 150 passes and
  // becomes 0, and a further broadcast then finds 0 < 100 and returns. A radius of 80 never
  // passes.
  if (!PlayerData::checkTaskCanDeliver(idx) || m_activedDistance < kRearmFrom) return;
  m_activedDistance = 0;
  invoke("reflushDistance", kRearmDelay);
}

void TaskTrigger::reflushDistance() { m_activedDistance = kMapWideRadius; }

void TaskTrigger::reflect(engine::Fields<TaskTrigger>& f) {
  f.inherit<RoleDiatnceEvent>()
      .add("m_defaultCinemaId", &TaskTrigger::m_defaultCinemaId)
      .add("m_receivedTaskId", &TaskTrigger::m_receivedTaskId)
      .add("m_influenceObj", &TaskTrigger::m_influenceObj)
      .add("isrepeat", &TaskTrigger::isrepeat)
      .add("m_uuid", &TaskTrigger::m_uuid)
      .add("m_taskDatas", &TaskTrigger::m_taskDatas);
}

ENGINE_COMPONENT(TaskTrigger)
