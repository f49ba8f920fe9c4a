#pragma once
// The task table "data/td.dt": the map from task id to TaskData as one MS-NRBF message. The
// start-up reads it; the task exporter and the task editor write it with the same writer.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "framework/common/game_data.hpp"

namespace vorn::Common {

// DataLoadError naming `file` when the bytes are not a task map.
TaskTable readTaskTable(std::span<const std::uint8_t> bytes, const std::string& file);
// Throws std::runtime_error when a record cannot be written (a null task, say).
std::vector<std::uint8_t> writeTaskTable(const TaskTable& tasks);

}  // namespace vorn::Common
