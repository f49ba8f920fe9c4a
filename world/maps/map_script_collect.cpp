// The map root's collect operations: the records of collect points and groups in the map's
// state, and the end of the current target's collect (emptied, or with leftovers kept).
#include <algorithm>

#include "world/collect/collect_area.hpp"
#include "world/maps/collect_data.hpp"
#include "world/maps/map_script.hpp"

std::shared_ptr<CollectData> MapScript::findCollectDataByUUID(int uuid) {
  return m_mapData ? m_mapData->getCollectDataByUUid(uuid) : nullptr;
}

std::shared_ptr<CollectData> MapScript::createCollectData() {
  auto record = std::make_shared<CollectData>();
  if (m_mapData) m_mapData->m_CollectData.push_back(record);
  return record;
}

CollectArea* MapScript::CurActiveCollectArea() const { return m_curCollectAble.get(); }

void MapScript::CurActiveCollectArea(CollectArea* area) { m_curCollectAble = area; }

void MapScript::CollectedCurCollectArea() { CollectedArea(m_curCollectAble.get()); }

void MapScript::CollectedArea(CollectArea* target) {
  if (!target) return;
  // The target and the waiting list move on when the point announces that it was collected.
  if (!target->m_collectedAnim.empty())
    target->showCollectCompleteAnimation(m_PlayerRole.get());
  else
    target->Collected();
}

void MapScript::unFinishCollectCurCollectArea(const PickItems& dic) { unFinishCollectArea(m_curCollectAble.get(), dic); }

void MapScript::unFinishCollectArea(CollectArea* area, const PickItems& dic) {
  if (area) area->keepLeftovers(dic);
}

void MapScript::removeCollectedData(int uuid) {
  if (m_mapData) m_mapData->removeCollectData(uuid);
}

void MapScript::removeCollectedData(const std::shared_ptr<CollectData>& record) {
  if (m_mapData) m_mapData->removeCollectData(record);
}

void MapScript::removeCollectedArea(CollectArea* area) {
  if (!area) return;
  if (m_curCollectAble.get() == area) m_curCollectAble.reset();
  removeCollectedData(area->m_runTimeData);
}
