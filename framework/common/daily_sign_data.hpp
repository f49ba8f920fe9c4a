/*
 * One reward as plain values; a fresh record belongs to no group until the reader fills it.
 */
#pragma once
// One daily sign-in reward.

namespace vorn::Common {

enum DailySignType {
  type_none = -1,
  type_first = 0,
  type_second = 1,
  type_third = 2,
  type_max = 3,
};

class DailySignData {
 public:
  int m_id = 0;
  DailySignType m_groupType = type_none;
  int m_rewardId = 0;
  int m_rewardNum = 0;
};

}  // namespace vorn::Common
