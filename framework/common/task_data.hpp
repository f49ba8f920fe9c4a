#pragma once
// One task of the task table "data/td.dt".
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/nrbf/list_codec.hpp"
#include "framework/common/ordered_map.hpp"
#include "framework/common/task_type_data.hpp"

namespace vorn::Common {

class TaskData {
 public:
  static constexpr std::string_view nrbfClass = "vorn.Common.TaskData";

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

  // The members as the task file holds them (task_table.cpp reads and writes them).
  template <class Members>
  void nrbfMembers(Members& m) {
    using engine::nrbf::asList;
    m("m_Id", m_Id)("m_name", m_name)("m_describ", m_describ)("m_targetDescrib", m_targetDescrib);
    m("m_finishedCinemaIdx", m_finishedCinemaIdx)("m_type", m_type)("m_tipForUIMap", m_tipForUIMap);
    m("m_tipPosInMap", m_tipPosInMap)("m_mapName", m_mapName)("m_nextTask", m_nextTask);
    m("m_childTaskIdxs", asList(m_childTaskIdxs))("m_rewardIdxs", asList(m_rewardIdxs));
    m("m_rewardNums", asList(m_rewardNums))("m_data", m_data)("m_parentIdx", m_parentIdx);
    m("m_isMianTask", m_isMianTask);
  }
};

}  // namespace vorn::Common
