#pragma once
// The task editor's tree, as rules over the task table: which cells its list shows in what
// order, and deleting a task with everything below it.
#include <string>
#include <utility>
#include <vector>

#include "framework/common/game_data.hpp"

struct TaskListEntry {
  int id = 0;
  int parent = -1;  // the task whose cell this child cell stands under, -1 for a top-level cell
};

struct TaskListing {
  std::vector<TaskListEntry> cells;  // in list order: each top-level task, then its children
  int maxIdx = -1;                   // the highest id seen, never below the one given
  // The next-task choices: "无" (none, -1), then every task in table order.
  std::vector<std::pair<std::string, int>> nextTasks;
};

// Lists the table. A task already listed as the child of an earlier one gets no cell of its
// own; a child whose parent is not set yet is adopted (its parent set, its main flag cleared).
// Child ids missing from the table are passed over.
TaskListing listTasks(vorn::Common::TaskTable& table, int maxIdx);

// Deletes the task and, from the last to the first, its children and theirs; each is taken out
// of its parent's child list. Every task is visited once, so child lists that form a cycle end.
// The ids deleted, in the order they went.
std::vector<int> deleteTask(vorn::Common::TaskTable& table, int id);
