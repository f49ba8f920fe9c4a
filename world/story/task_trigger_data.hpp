#pragma once
// One task a task trigger can give, with what the player must have done, be and carry first.
#include <string>
#include <vector>

#include "engine/core/fields.hpp"

class TaskTriggerData {
 public:
  int m_taskId = -1;
  std::vector<int> m_completeTaskId;  // all must be complete first
  int m_goodReputation = 0;           // minimum good reputation
  int m_badReputation = 0;            // minimum bad reputation
  std::vector<int> m_needMaterials;   // items the bag must hold...
  std::vector<int> m_needMaterialNum; // ...this many of each, by position
  int m_teammareFriendly = 0;         // carried with the entry; no rule reads it
  int m_cinemaId = -1;                // shown when this entry gives its task

  // Whether the task may be given now (or is given already and not complete).
  bool cantrigger() const;
  // What is wrong with the entry, "" when nothing.
  std::string check() const;

  static void reflect(engine::Fields<TaskTriggerData>& f);
};
