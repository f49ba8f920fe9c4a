#include "story/tasks/task_records.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "framework/common/game_data.hpp"

using vorn::Common::GameData;

namespace task_records {

const vorn::Common::TaskData* task(int id, std::string_view leftOut) {
  const auto* found = GameData::m_taskData.find(id);
  if (found && *found) return found->get();
  engine::log::warning("TaskView: task " + std::to_string(id) + " is not in the task table; " + std::string(leftOut) +
                       " is left out");
  return nullptr;
}

const vorn::Common::MaterialData* item(int id, std::string_view leftOut) {
  const auto* found = GameData::m_materialData.find(id);
  if (found && *found) return found->get();
  engine::log::warning("TaskView: item " + std::to_string(id) + " is not in the item table; " + std::string(leftOut) +
                       " is left out");
  return nullptr;
}

size_t paired(const std::optional<std::vector<int>>& a, const std::optional<std::vector<int>>& b) {
  return a && b ? paired(*a, *b) : 0;
}

}  // namespace task_records
