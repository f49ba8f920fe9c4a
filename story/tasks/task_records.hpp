#pragma once
// What the task screen reads of the tables, as outside data: the task table comes from a file
// (an empty table when it is missing) and the player record may name tasks it does not hold,
// so a record that is not there is reported once, by the caller's words, and left out; lists
// meant to run side by side count only as far as both go.
#include <optional>
#include <string_view>
#include <vector>

#include "framework/common/material_data.hpp"
#include "framework/common/task_data.hpp"

namespace task_records {

// The task of id, or null after a log line saying what is left out ("the side task cell").
const vorn::Common::TaskData* task(int id, std::string_view leftOut);
// The item record of id, or null after a log line saying what is left out.
const vorn::Common::MaterialData* item(int id, std::string_view leftOut);

// The entries two parallel lists hold together: the shorter list's length.
template <class A, class B>
size_t paired(const A& a, const B& b) {
  return a.size() < b.size() ? a.size() : b.size();
}
// The same for lists that may be absent: an absent list holds nothing.
size_t paired(const std::optional<std::vector<int>>& a, const std::optional<std::vector<int>>& b);

}  // namespace task_records
