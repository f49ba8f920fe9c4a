/*
 * Builds the table's bytes and its source in memory before the first write, so tasks that either
 * writer refuses by throwing leave the three files as they were. The files then go out one after
 * another, and a failed write ends the call with the path it stopped at.
 */
#include "story/authoring/task_files.hpp"

#include <stdexcept>

#include "engine/core/atomic_file.hpp"
#include "framework/common/task_table.hpp"
#include "story/authoring/authoring_files.hpp"
#include "tools/task-export/task_source.hpp"

std::string writeTaskFiles(const vorn::Common::TaskTable& tasks, const TaskTexts& texts) {
  std::vector<std::uint8_t> table;
  std::string source;
  try {
    table = vorn::Common::writeTaskTable(tasks);
    source = task_export::writeTaskSource(tasks);
  } catch (const std::exception& e) {
    return e.what();
  }
  const auto tableFile = authoring_files::taskTable();
  if (!engine::files::writeAtomic(tableFile, std::string_view(reinterpret_cast<const char*>(table.data()), table.size())))
    return "cannot write " + tableFile.string();
  const auto sourceFile = authoring_files::taskSource();
  if (!engine::files::writeAtomic(sourceFile, source)) return "cannot write " + sourceFile.string();
  if (!texts.save()) return "cannot write " + authoring_files::taskTexts().string();
  return "";
}
