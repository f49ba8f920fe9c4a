#pragma once
// A map object that switches other objects on or off by whether tasks are complete: on every
// edge of its radius, and when one of its tasks is completed while the player is inside, it
// announces itself ("DistanceEvent" type 13, "active" true, "TaskCheck" this) and the game
// controller applies target lists 1 and 2 (all tasks complete) or 3 and 4 (otherwise).
#include <string>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "world/triggers/role_diatnce_event.hpp"

namespace vorn {
class DataBundle;
}

class TaskCheck : public RoleDiatnceEvent {
 public:
  using Targets = std::vector<engine::Ref<engine::GameObject>>;
  Targets m_targetObject1;  // activated when every task is complete
  Targets m_targetObject2;  // deactivated when every task is complete
  Targets m_targetObject3;  // activated otherwise
  Targets m_targetObject4;  // deactivated otherwise
  std::vector<int> m_cmptTasks;

  void OnAtived() override;
  void OnDisActive() override;
  void TaskChanged(const std::string& broadcastName, vorn::DataBundle* bundle);

  static void reflect(engine::Fields<TaskCheck>& f);

 protected:
  void start() override;
  void onDestroy() override;

 private:
  void announce();
  bool m_listening = false;
};
