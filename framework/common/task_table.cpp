/*
 * Converts the task map from and to its NRBF bytes. Null tasks are refused in both directions, so
 * code that gets a table from the reader can use its entries without a null check.
 */
#include "framework/common/task_table.hpp"

#include <stdexcept>

#include "engine/nrbf/dictionary_codec.hpp"
#include "engine/nrbf/nullable_codec.hpp"
#include "engine/nrbf/serialize.hpp"

namespace vorn::Common {

TaskTable readTaskTable(std::span<const std::uint8_t> bytes, const std::string& file) {
  auto table = engine::nrbf::deserialize<TaskTable>(bytes);
  if (!table) throw DataLoadError(DataError{file, "", "", "not a task table: " + table.error()});
  for (const auto& [id, task] : *table) {
    // A null entry would be a hole every task screen falls into.
    if (!task) throw DataLoadError(DataError{file, "KeyValuePairs", "value", "task " + std::to_string(id) + " is null"});
  }
  // The explicit move takes the map out of the result object; returning *table alone would copy
  // it.
  return std::move(*table);
}

std::vector<std::uint8_t> writeTaskTable(const TaskTable& tasks) {
  // Checked before anything is serialized, so no bytes are produced that readTaskTable would
  // reject for a null task.
  for (const auto& [id, task] : tasks) {
    if (!task) throw std::runtime_error("task " + std::to_string(id) + " is null");
  }
  auto bytes = engine::nrbf::serialize(tasks);
  if (!bytes) throw std::runtime_error("the task table cannot be written: " + bytes.error());
  return std::move(*bytes);
}

}  // namespace vorn::Common
