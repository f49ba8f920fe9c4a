/*
 * Answers lookups in a map's saved state by linear search and edits its record lists and trigger
 * id lists. Lookups hand out the shared record itself, so a caller's change lands in the saved
 * state. The trigger queries go through a helper that first creates an absent list, which is why
 * they are not const.
 */
#include "world/maps/map_data.hpp"

#include <algorithm>

#include "combat/monsters/monster.hpp"

namespace {

std::vector<int>& created(std::optional<std::vector<int>>& list) {
  if (!list) list.emplace();
  return *list;
}

bool holds(std::optional<std::vector<int>>& list, int uuid) {
  const std::vector<int>& ids = created(list);
  return std::find(ids.begin(), ids.end(), uuid) != ids.end();
}

}  // namespace

std::shared_ptr<CollectData> MapData::getCollectDataByUUid(int uuid) const {
  for (const auto& data : m_CollectData)
    if (data && data->m_uuid == uuid) return data;
  return nullptr;
}

void MapData::removeCollectData(int uuid) {
  auto it = std::find_if(m_CollectData.begin(), m_CollectData.end(), [uuid](const auto& d) { return d && d->m_uuid == uuid; });
  if (it != m_CollectData.end()) m_CollectData.erase(it);
}

void MapData::removeCollectData(const std::shared_ptr<CollectData>& data) {
  // Compares pointers, not contents: an equal copy of the record does not match.
  auto it = std::find(m_CollectData.begin(), m_CollectData.end(), data);
  if (it != m_CollectData.end()) m_CollectData.erase(it);
}

std::shared_ptr<MonsterData> MapData::getMonsterData(const Monster& monster) const {
  // A monster without a record searches for -1, so it would match a record whose own id is -1.
  const int uuid = monster.m_md ? monster.m_md->m_uuid : -1;
  for (const auto& data : m_monsterData)
    if (data && data->m_uuid == uuid) return data;
  return nullptr;
}

bool MapData::isEnableCinemaTrigger(int uuid) { return !holds(m_unenableCinemaTriggerIdxs, uuid); }
bool MapData::isTaskTriggerEnable(int uuid) { return !holds(m_unenableTaskTriggerIdxs, uuid); }
bool MapData::isOverHeadTextTriggerEnable(int uuid) { return !holds(m_unenableOverHeadTextTriggerIdxs, uuid); }
bool MapData::isSaveMapTriggerEnable(int uuid) { return !holds(m_unEnableSaveMapTriggerIdxs, uuid); }

void MapData::setCinemaTriggerUnavaiable(int uuid) {
  // The check has created the list by now, so the dereference holds even for a state read without
  // it.
  if (!holds(m_unenableCinemaTriggerIdxs, uuid)) m_unenableCinemaTriggerIdxs->push_back(uuid);
}
void MapData::setTaskTriggerInvalid(int uuid) { created(m_unenableTaskTriggerIdxs).push_back(uuid); }
void MapData::setOverHeadTextTriggerDisAble(int uuid) { created(m_unenableOverHeadTextTriggerIdxs).push_back(uuid); }
void MapData::setSaveMapTriggerDisAble(int uuid) { created(m_unEnableSaveMapTriggerIdxs).push_back(uuid); }
