#pragma once
// Map states to write and read back, the older form of the file (only the two record lists),
// and a state that carries a class no state file holds.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/nrbf/list_codec.hpp"
#include "world/maps/map_data.hpp"

namespace map_samples {

// Every field with a value of its own, a collect group, and the four id lists.
inline MapData fullMap() {
  MapData m;
  m.m_monsterData.push_back(std::make_shared<MonsterData>(MonsterData{1, 60, true, 1'799'999'940.25}));
  m.m_monsterData.push_back(std::make_shared<MonsterData>(MonsterData{2, 0, false, 0}));
  m.m_CollectData.push_back(std::make_shared<CollectData>(CollectData{1'799'000'000.5, 1e9f, 12.5f, true, -1, -1, 3, {8, 17}, {2, 1}}));
  m.m_CollectData.push_back(std::make_shared<CollectData>(CollectData{1'798'000'000, 1e9f, 0, false, 2, 1, 4}));
  m.m_unenableCinemaTriggerIdxs = std::vector<int>{5, 6};
  m.m_unenableTaskTriggerIdxs = std::vector<int>{7, 7};
  m.m_unenableOverHeadTextTriggerIdxs = std::vector<int>{8};
  m.m_unEnableSaveMapTriggerIdxs = std::vector<int>{};
  return m;
}

template <class T>
bool sameRecords(const std::vector<std::shared_ptr<T>>& a, const std::vector<std::shared_ptr<T>>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!a[i] || !b[i] || !(*a[i] == *b[i])) return false;
  return true;
}

inline bool same(const MapData& a, const MapData& b) {
  return sameRecords(a.m_monsterData, b.m_monsterData) && sameRecords(a.m_CollectData, b.m_CollectData) &&
         a.m_unenableCinemaTriggerIdxs == b.m_unenableCinemaTriggerIdxs &&
         a.m_unenableTaskTriggerIdxs == b.m_unenableTaskTriggerIdxs &&
         a.m_unenableOverHeadTextTriggerIdxs == b.m_unenableOverHeadTextTriggerIdxs &&
         a.m_unEnableSaveMapTriggerIdxs == b.m_unEnableSaveMapTriggerIdxs;
}

// A state file written before the id lists existed.
struct OldMapData {
  static constexpr std::string_view nrbfClass = "MapData";
  std::vector<std::shared_ptr<MonsterData>> m_monsterData;
  std::vector<std::shared_ptr<CollectData>> m_CollectData;
  template <class M>
  void nrbfMembers(M& m) {
    m("m_monsterData", engine::nrbf::asList(m_monsterData))("m_CollectData", engine::nrbf::asList(m_CollectData));
  }
};

struct Intruder {
  static constexpr std::string_view nrbfClass = "Intruder";
  int m_payload = 42;
  template <class M>
  void nrbfMembers(M& m) {
    m("m_payload", m_payload);
  }
};

// A MapData that carries one more object, of a class no state file holds.
struct IntruderMapData {
  static constexpr std::string_view nrbfClass = "MapData";
  std::vector<std::shared_ptr<MonsterData>> m_monsterData;
  std::vector<std::shared_ptr<CollectData>> m_CollectData;
  Intruder m_extra;
  template <class M>
  void nrbfMembers(M& m) {
    m("m_monsterData", engine::nrbf::asList(m_monsterData))("m_CollectData", engine::nrbf::asList(m_CollectData));
    m("m_extra", m_extra);
  }
};

}  // namespace map_samples
