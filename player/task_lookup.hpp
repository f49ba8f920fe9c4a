#pragma once
// Task records of the task table as the task progress reads them. A task id the table does not
// have is a fault of the calling data; it answers null and is logged by the caller.
#include "framework/common/task_data.hpp"
#include "framework/common/task_type_data.hpp"

namespace task_lookup {

const vorn::Common::TaskData* task(int taskIdx);
const vorn::Common::taskKillData* killData(int taskIdx);
const vorn::Common::taskCollectData* collectData(const vorn::Common::TaskData& task);

}  // namespace task_lookup
