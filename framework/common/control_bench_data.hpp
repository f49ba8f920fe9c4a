#pragma once
// The workbenches' level records: what each level of each bench costs and looks like.
#include <string>
#include <vector>

#include "framework/common/control_bench_type.hpp"
#include "framework/common/text_key.hpp"

// One level of a workbench (index = level).
class WorkBenchUpgrade {
 public:
  TextKey::TextKey_Idx m_NameKey = TextKey::TextKey_Idx_none;
  TextKey::TextKey_Idx m_DescribKey = TextKey::TextKey_Idx_none;
  std::vector<int> m_materiaIdx;  // items it costs to build, taken from the storehouse
  std::vector<int> m_materiaNum;  // count of each, by position
  std::string m_Image;            // picture of the bench in the world
  std::string m_uiIcon;           // picture on the screens
  std::vector<int> m_needCompleteTask;
};

class ControlBench {
 public:
  ControlBench_type m_workBench = ControlBench_type_none;
  std::vector<WorkBenchUpgrade> m_upgradeData;
};

// Indexed by ControlBench_type.
class ControlBenchData {
 public:
  std::vector<ControlBench> m_benches;

  // The record of a bench's level; null when the data has no such bench or level.
  const WorkBenchUpgrade* levelOf(ControlBench_type bench, int level) const {
    if (bench < 0 || static_cast<size_t>(bench) >= m_benches.size()) return nullptr;
    const auto& levels = m_benches[static_cast<size_t>(bench)].m_upgradeData;
    if (level < 0 || static_cast<size_t>(level) >= levels.size()) return nullptr;
    return &levels[static_cast<size_t>(level)];
  }
};
