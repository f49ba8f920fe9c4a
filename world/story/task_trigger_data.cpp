/*
 * Judges one task entry against the player's record. cantrigger() settles complete and already
 * active tasks first, and only then tests earlier tasks, reputation and carried items. check()
 * looks at the entry's own data alone, and TaskTrigger refuses to start on a fault it reports.
 */
#include "world/story/task_trigger_data.hpp"

#include <algorithm>

#include "player/player_data.hpp"

namespace {

bool contains(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

}  // namespace

bool TaskTriggerData::cantrigger() const {
  if (PlayerData::isTaskComplete(m_taskId)) return false;
  // A task already given stays deliverable whatever the player has become since.
  if (m_taskId == PlayerData::curActivedMainTaskIdx || contains(PlayerData::m_curActivedNormalTaskIdx, m_taskId))
    return true;
  for (int needed : m_completeTaskId)
    if (!PlayerData::isTaskComplete(needed)) return false;
  // Both minimums must be reached, good and bad alike.
  if (PlayerData::getReputation() < m_goodReputation || PlayerData::getBadReputation() < m_badReputation) return false;
  for (size_t i = 0; i < m_needMaterials.size(); ++i) {
    // A count the entry lacks cannot be met (such an entry is refused when its map loads).
    if (i >= m_needMaterialNum.size()) return false;
    // Items and counts pair by position: materials {5, 9} with counts {2, 1} need two of item 5
    // and one of item 9. Empty lists ask for nothing.
    if (PlayerData::m_bagData.numOfMaterial(m_needMaterials[i]) < m_needMaterialNum[i]) return false;
  }
  return true;
}

std::string TaskTriggerData::check() const {
  // Surplus counts are accepted because cantrigger() never reads them; three items with two counts
  // are a fault.
  if (m_needMaterialNum.size() < m_needMaterials.size())
    return "task " + std::to_string(m_taskId) + " names " + std::to_string(m_needMaterials.size()) +
           " needed items but only " + std::to_string(m_needMaterialNum.size()) + " counts";
  return "";
}

void TaskTriggerData::reflect(engine::Fields<TaskTriggerData>& f) {
  f.add("m_taskId", &TaskTriggerData::m_taskId)
      .add("m_completeTaskId", &TaskTriggerData::m_completeTaskId)
      .add("m_goodReputation", &TaskTriggerData::m_goodReputation)
      .add("m_badReputation", &TaskTriggerData::m_badReputation)
      .add("m_needMaterials", &TaskTriggerData::m_needMaterials)
      .add("m_needMaterialNum", &TaskTriggerData::m_needMaterialNum)
      .add("m_teammareFriendly", &TaskTriggerData::m_teammareFriendly)
      .add("m_cinemaId", &TaskTriggerData::m_cinemaId);
}
