#pragma once
// A task giver on the map: a distance trigger that announces itself ("DistanceEvent" type 3,
// "TaskTrigger" this) so that the game controller hands in the tasks the player can deliver
// here, gives the next task the player qualifies for and opens the matching cinema. When a
// task it receives becomes deliverable, it re-announces itself across the whole map: its
// radius drops to 0 for 0.2 s (the player is "outside") and then stays at 1000 for good.
#include <string>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "world/story/task_trigger_data.hpp"
#include "world/triggers/role_diatnce_event.hpp"

namespace vorn {
class DataBundle;
}

class TaskTrigger : public RoleDiatnceEvent {
 public:
  static constexpr float kRearmFrom = 100;      // triggers smaller than this are walked to
  static constexpr float kMapWideRadius = 1000;
  static constexpr float kRearmDelay = 0.2f;

  int m_defaultCinemaId = -1;
  std::vector<int> m_receivedTaskId;                           // tasks handed in here
  std::vector<engine::Ref<engine::GameObject>> m_influenceObj;  // switched on with the task at the same place
  bool isrepeat = false;
  int m_uuid = 0;
  std::vector<TaskTriggerData> m_taskDatas;  // tasks given here, by priority

  TaskTrigger();

  void OnAtived() override;
  void OnDisActive() override;
  // Re-arming, on every "PlayerDataChanged".
  void BroadcaseListener(const std::string& broadcastName, vorn::DataBundle* bundle);
  void reflushDistance();

  // What is wrong with the trigger's entries, "" when nothing.
  std::string checkEntries() const;

  static void reflect(engine::Fields<TaskTrigger>& f);

 protected:
  void start() override;
  void onDestroy() override;

 private:
  void announce(bool active);
  bool m_listening = false;
};
