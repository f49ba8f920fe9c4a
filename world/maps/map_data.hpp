#pragma once
// A map's saved state. Declared ahead for the collect points, as far as they use it; defined by
// its owner, the maps code, which replaces this file.
#include <algorithm>
#include <memory>
#include <vector>

#include "world/maps/collect_data.hpp"

class MapData {
 public:
  std::vector<std::shared_ptr<CollectData>> m_CollectData;

  std::shared_ptr<CollectData> getCollectDataByUUid(int uuid) const {
    for (const auto& d : m_CollectData)
      if (d && d->m_uuid == uuid) return d;
    return nullptr;
  }
  void removeCollectData(int uuid) {
    auto it = std::find_if(m_CollectData.begin(), m_CollectData.end(), [uuid](const auto& d) { return d && d->m_uuid == uuid; });
    if (it != m_CollectData.end()) m_CollectData.erase(it);
  }
  void removeCollectData(const std::shared_ptr<CollectData>& record) { std::erase(m_CollectData, record); }
};
