/*
 * Pairs a task's reward ids with their counts by position.
 */
#include "framework/common/task_data.hpp"

namespace vorn::Common {

OrderedMap<int, int> TaskData::getAllRewards() const {
  OrderedMap<int, int> rewards;
  // If either list is absent there is nothing to pair, so the result is empty.
  if (!m_rewardIdxs || !m_rewardNums) return rewards;
  const auto& ids = *m_rewardIdxs;
  const auto& nums = *m_rewardNums;
  for (size_t i = 0; i < ids.size() && i < nums.size(); ++i) {
    // An id listed twice keeps its first count: ids 5,5 with counts 2,3 give 5 -> 2.
    if (ids[i] >= 0 && nums[i] > 0) rewards.tryAdd(ids[i], nums[i]);
  }
  return rewards;
}

}  // namespace vorn::Common
