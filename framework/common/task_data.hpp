#pragma once
// One task of the task table "data/td.dt".
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/common/ordered_map.hpp"
#include "framework/common/task_type_data.hpp"

namespace vorn::Common {

class TaskData {
 public:
  int m_Id = 0;
  std::string m_name;
  std::string m_describ;
  std::string m_targetDescrib;
  int m_finishedCinemaIdx = -1;
  vorn::taskTarget_Type m_type = vorn::taskTarget_Type_none;
  std::string m_tipForUIMap;
  std::string m_tipPosInMap;  // scene object names joined by ","; "#" marks an object
  std::string m_mapName;
  int m_nextTask = 0;
  // Absent lists stay absent through a save and a load: the editor tells "never had a child"
  // from "had children, all removed".
  std::optional<std::vector<int>> m_childTaskIdxs;
  std::optional<std::vector<int>> m_rewardIdxs;
  std::optional<std::vector<int>> m_rewardNums;
  std::shared_ptr<taskTypeData> m_data;
  int m_parentIdx = -1;
  bool m_isMianTask = true;

  bool isMianTask() const { return m_isMianTask && m_parentIdx == -1; }
  bool isChildTask() const { return m_parentIdx != -1; }
  // Item id -> count of each reward with an id >= 0 and a count > 0, in list order.
  OrderedMap<int, int> getAllRewards() const;
};

}  // namespace vorn::Common
