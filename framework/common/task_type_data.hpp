#pragma once
// A task's target data, one record class per kind of target.
#include <string>
#include <vector>

namespace vorn {

enum taskTarget_Type {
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

}  // namespace vorn

namespace vorn::Common {

class taskTypeData {
 public:
  virtual ~taskTypeData() = default;
  int m_taskId = 0;
};

// Kill targets: one count per monster name, by position.
class taskKillData : public taskTypeData {
 public:
  std::vector<int> m_killNum;
  std::vector<std::string> m_killMonster;
};

// Goods to collect, make or hand over: one count per item id, by position.
class taskCollectData : public taskTypeData {
 public:
  std::vector<int> m_materialIdx;
  std::vector<int> m_materialNum;
};

class taskPowerData : public taskTypeData {
 public:
  int m_targetPower = 0;
};

}  // namespace vorn::Common
