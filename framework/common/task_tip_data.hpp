#pragma once
// One queued task tip of the HUD: a task completed (with its rewards) or a new task received.
#include <optional>

#include "framework/common/ordered_map.hpp"

namespace vorn::Common {

class TaskTipData {
 public:
  bool m_isComplete = true;
  int m_taskId = 0;
  std::optional<OrderedMap<int, int>> m_reward;  // item id -> count
};

}  // namespace vorn::Common
