// The task table "data/td.dt" through its typed mapping: the map from task id to TaskData as an
// MS-NRBF message. What reads writes back, and the written form reads as the same table.
#include "framework/common/task_table.hpp"
#include "fuzz/fuzz_target.hpp"

using namespace vorn::Common;

FUZZ_TARGET(task_table) {
  const std::string file = "data/td.dt";
  TaskTable tasks;
  try {
    tasks = readTaskTable(input, file);
  } catch (const DataLoadError& e) {
    fuzz::check(e.error().file == file && !e.error().message.empty(), "a refusal that does not say why");
    return;
  }
  const std::vector<std::uint8_t> written = writeTaskTable(tasks);
  const TaskTable again = readTaskTable(written, file);
  fuzz::check(again.size() == tasks.size(), "the written table holds another number of tasks");
  fuzz::check(writeTaskTable(again) == written, "the written table reads otherwise");
}
