/*
 * Finds a task's record by id and narrows its data to the kill or collect type, answering null
 * where either does not fit.
 */
#include "player/task_lookup.hpp"

#include "framework/common/game_data.hpp"

namespace task_lookup {

const vorn::Common::TaskData* task(int taskIdx) {
  const auto* found = vorn::Common::GameData::m_taskData.find(taskIdx);
  return found ? found->get() : nullptr;
}

const vorn::Common::taskKillData* killData(int taskIdx) {
  const vorn::Common::TaskData* t = task(taskIdx);
  // Null for an unknown id and equally for a task of another type.
  return t ? dynamic_cast<const vorn::Common::taskKillData*>(t->m_data.get()) : nullptr;
}

const vorn::Common::taskCollectData* collectData(const vorn::Common::TaskData& task) {
  return dynamic_cast<const vorn::Common::taskCollectData*>(task.m_data.get());
}

}  // namespace task_lookup
