#pragma once
// A task's target data, one record class per kind of target.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nrbf/nullable_codec.hpp"
#include "engine/nrbf/record.hpp"

namespace vorn {

// Of a fixed type: the task file may hold any number here, and each must be a value it can hold.
enum taskTarget_Type : int32_t {
  taskTarget_Type_none = -1,
  taskTarget_Type_kill = 0,
  taskTarget_Type_collectOrProduct = 1,
  taskTarget_Type_sendGoodsToSomeOne = 2,
  taskTarget_Type_goTargetPos = 3,
  taskTarget_Type_talkTosameOne = 4,
  taskTarget_Type_killMonsterToSomeOne = 5,
  taskTarget_Type_addpower = 6,
  taskTarget_Type_max = 7,
};
NRBF_ENUM(taskTarget_Type, "vorn.taskTarget_Type")

}  // namespace vorn

namespace vorn::Common {

// The task file names these classes with their full names, as written here. Members are listed
// as the file holds them: a class's own first, then the inherited m_taskId.
class taskTypeData {
 public:
  static constexpr std::string_view nrbfClass = "vorn.Common.taskTypeData";
  virtual ~taskTypeData() = default;
  int m_taskId = 0;

  template <class Members>
  void nrbfMembers(Members& m) {
    m("m_taskId", m_taskId);
  }
};

// Kill targets: one count per monster name, by position.
class taskKillData : public taskTypeData {
 public:
  static constexpr std::string_view nrbfClass = "vorn.Common.taskKillData";
  std::vector<int> m_killNum;
  std::vector<std::string> m_killMonster;

  template <class Members>
  void nrbfMembers(Members& m) {
    m("m_killNum", m_killNum)("m_killMonster", m_killMonster)("m_taskId", m_taskId);
  }
};

// Goods to collect, make or hand over: one count per item id, by position.
class taskCollectData : public taskTypeData {
 public:
  static constexpr std::string_view nrbfClass = "vorn.Common.taskCollectData";
  std::vector<int> m_materialIdx;
  std::vector<int> m_materialNum;

  template <class Members>
  void nrbfMembers(Members& m) {
    m("m_materialIdx", m_materialIdx)("m_materialNum", m_materialNum)("m_taskId", m_taskId);
  }
};

class taskPowerData : public taskTypeData {
 public:
  static constexpr std::string_view nrbfClass = "vorn.Common.taskPowerData";
  int m_targetPower = 0;

  template <class Members>
  void nrbfMembers(Members& m) {
    m("m_targetPower", m_targetPower)("m_taskId", m_taskId);
  }
};

NRBF_SUBCLASSES(taskTypeData, taskKillData, taskCollectData, taskPowerData)

}  // namespace vorn::Common
