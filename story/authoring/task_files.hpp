#pragma once
// The task editor's export: the task file "data/td.dt" the game reads, its readable source in
// task-export's form (so that `task-export --check` holds) and the tasks' texts. Each file is
// written aside and renamed; the export stops at the first that fails, so each file is either
// the old one or the new one.
#include <string>

#include "framework/common/game_data.hpp"
#include "story/authoring/task_texts.hpp"

// "" when all three were written, else what went wrong.
std::string writeTaskFiles(const vorn::Common::TaskTable& tasks, const TaskTexts& texts);
