#pragma once
// A workbench at home. It shows the picture of the bench's level (nothing until it is built),
// tells the game controller when the player is near, with its pointer icon's picture, and
// switches on a task trigger on its object once the bench exists.
#include "engine/core/fields.hpp"
#include "framework/common/control_bench_type.hpp"
#include "world/triggers/role_diatnce_with_flag_event.hpp"

namespace vorn {
class DataBundle;
}

class WorkBenchTrigger : public RoleDiatnceWithFlagEvent {
 public:
  ControlBench_type m_workBench = ControlBench_type_none;
  int curIndex = -1;  // the level whose picture is shown; -1 not built

  // Shows the picture of the bench's level and wakes the task trigger (nothing when not built).
  void flushSpriteRender();
  void onPlayerDataChanged(const std::string& broadcastName, vorn::DataBundle* bundle);

  void OnAtived() override;
  void OnDisActive() override;

  static void reflect(engine::Fields<WorkBenchTrigger>& f);

 protected:
  void awake() override;
  void update() override;
  void onDestroy() override;

 private:
  void showLevel(int level);
  void enableTaskTrigger();
  bool listening_ = false;
};
