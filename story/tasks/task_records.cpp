/*
 * Reads tasks and items from the shared tables through one template, which answers a missing id
 * with a warning and null. The tables keep ownership of the records handed out.
 */
#include "story/tasks/task_records.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "framework/common/game_data.hpp"

using vorn::Common::GameData;

namespace task_records {
namespace {

// The record of id in a table of shared records, or null after the log line.
template <class Table>
auto lookUp(const Table& table, int id, std::string_view what, std::string_view leftOut) -> decltype(table.find(id)->get()) {
  const auto* found = table.find(id);
  // An id can be present with an empty pointer behind it; that counts as missing too.
  if (found && *found) return found->get();
  engine::log::warning("TaskView: ", what, " ", id, " is not in the ", what, " table; ", leftOut, " is left out");
  return nullptr;
}

}  // namespace

const vorn::Common::TaskData* task(int id, std::string_view leftOut) {
  return lookUp(GameData::m_taskData, id, "task", leftOut);
}

const vorn::Common::MaterialData* item(int id, std::string_view leftOut) {
  return lookUp(GameData::m_materialData, id, "item", leftOut);
}

// The inner call picks the header's template for plain vectors, so it does not call itself. Three
// ids with two counts give 2, and an index below that is valid in both lists.
size_t paired(const std::optional<std::vector<int>>& a, const std::optional<std::vector<int>>& b) {
  return a && b ? paired(*a, *b) : 0;
}

}  // namespace task_records
