#pragma once
// The readable source of the task table (assets-src/tasks.json): one JSON object per task,
// named by the record's own member names; m_type by the target kind's name ("kill", ...).
#include <string>
#include <string_view>

#include "framework/common/game_data.hpp"

namespace task_export {

// Throws std::runtime_error naming the task and the member that is wrong.
vorn::Common::TaskTable readTaskSource(std::string_view json);
// The source of a table, in the form the content scripts write it (two spaces a level), so
// that readTaskSource gives the same table back. Throws std::runtime_error for a null task or
// a target kind without a name.
std::string writeTaskSource(const vorn::Common::TaskTable& tasks);

}  // namespace task_export
