/*
 * Lists the task tree and deletes subtrees by following the ids in the child lists and looking
 * each one up in the table. Listing can also change records, since it adopts children that have no
 * parent yet. Deletion goes depth first and erases a task once its children have been dealt with.
 */
#include "story/authoring/task_tree.hpp"

#include <algorithm>
#include <set>

using vorn::Common::TaskData;
using vorn::Common::TaskTable;

namespace {

std::shared_ptr<TaskData> find(TaskTable& table, int id) {
  auto* t = table.find(id);
  return t ? *t : nullptr;
}

void deleteFrom(TaskTable& table, int id, std::set<int>& visited, std::vector<int>& deleted) {
  // The id is marked before its children are followed, so a cycle that leads back here returns at
  // once.
  if (!visited.insert(id).second) return;
  std::shared_ptr<TaskData> task = find(table, id);
  if (!task) return;
  if (task->m_parentIdx != -1) {
    if (std::shared_ptr<TaskData> parent = find(table, task->m_parentIdx); parent && parent->m_childTaskIdxs)
      std::erase(*parent->m_childTaskIdxs, id);
  }
  // A copy: each child takes itself out of this task's list on its way.
  const std::vector<int> children = task->m_childTaskIdxs.value_or(std::vector<int>{});
  // When task 1 has children 2 and 3, and 3 has child 4, the ids go in the order 4, 3, 2, 1.
  for (auto it = children.rbegin(); it != children.rend(); ++it) deleteFrom(table, *it, visited, deleted);
  table.erase(id);
  deleted.push_back(id);
}

}  // namespace

TaskListing listTasks(TaskTable& table, int maxIdx) {
  TaskListing out;
  out.maxIdx = maxIdx;
  out.nextTasks.emplace_back("无", -1);
  std::set<int> listed;
  for (const auto& [k, task] : table) {
    out.maxIdx = std::max(out.maxIdx, k);
    out.nextTasks.emplace_back(task->m_name, k);
    // The choice and the highest id are taken above this test, so a task shown as a child can
    // still be chosen as a next task. Only its own cell and the walk over its children are passed
    // over.
    if (listed.count(k)) continue;
    out.cells.push_back({k, -1});
    if (!task->m_childTaskIdxs) continue;
    for (int childId : *task->m_childTaskIdxs) {
      std::shared_ptr<TaskData> child = find(table, childId);
      if (!child) continue;
      listed.insert(childId);
      if (child->m_parentIdx == -1) {
        child->m_parentIdx = k;
        child->m_isMianTask = false;
      }
      out.maxIdx = std::max(out.maxIdx, childId);
      out.cells.push_back({childId, k});
    }
  }
  return out;
}

std::vector<int> deleteTask(TaskTable& table, int id) {
  std::set<int> visited;
  std::vector<int> deleted;
  deleteFrom(table, id, visited, deleted);
  return deleted;
}
