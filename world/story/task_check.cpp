/*
 * Sends the same announcement from three places: entering, leaving, and the completion of a listed
 * task while the player is inside. start() subscribes to task changes and onDestroy()
 * unsubscribes, with m_listening carrying between them whether there is a subscription to undo.
 */
#include "world/story/task_check.hpp"

#include "engine/core/component_registry.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"

using vorn::BroadcastCenter;
using vorn::Common::GameData;

void TaskCheck::start() {
  m_trigger = GameEvent_Trigger_TaskCheck;
  m_listening = BroadcastCenter::addListener(GameData::BROADCAST_taskChanged, vorn::listen(this, &TaskCheck::TaskChanged));
}

void TaskCheck::onDestroy() {
  if (m_listening)
    BroadcastCenter::removeListener(GameData::BROADCAST_taskChanged, vorn::listen(this, &TaskCheck::TaskChanged));
  m_listening = false;
  RoleDiatnceEvent::onDestroy();
}

// Both edges send the same payload: leaving applies the check again, like entering.
void TaskCheck::announce() { sendDistanceEvent(distanceBundle()->setValue("active", true)->setValue("TaskCheck", this)); }

void TaskCheck::OnAtived() {
  RoleDiatnceEvent::OnAtived();
  announce();
}

void TaskCheck::OnDisActive() {
  RoleDiatnceEvent::OnDisActive();
  announce();
}

void TaskCheck::TaskChanged(const std::string&, vorn::DataBundle* bundle) {
  // A broadcast can still reach a trigger that is being removed; it must not announce a pointer to
  // itself then.
  if (isRemoved() || gameObject()->isDestroyQueued()) return;
  const int completed = bundle ? bundle->getValue<int>("cmptidx", 0) : 0;
  for (int id : m_cmptTasks) {
    if (id != completed) continue;
    // With the player outside nothing is sent, since the next entry announces anyway. Returning at
    // the first match makes a repeated id announce once.
    if (m_isActive) announce();
    return;
  }
}

void TaskCheck::reflect(engine::Fields<TaskCheck>& f) {
  f.inherit<RoleDiatnceEvent>()
      .add("m_targetObject1", &TaskCheck::m_targetObject1)
      .add("m_targetObject2", &TaskCheck::m_targetObject2)
      .add("m_targetObject3", &TaskCheck::m_targetObject3)
      .add("m_targetObject4", &TaskCheck::m_targetObject4)
      .add("m_cmptTasks", &TaskCheck::m_cmptTasks);
}

ENGINE_COMPONENT(TaskCheck)
