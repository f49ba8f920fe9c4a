#pragma once
// The saved state of one map: its monsters, its collect points and groups, and the ids of the
// triggers that must not come back. It is what the map's state file holds (map_state_file.hpp).
//
// The four id lists are absent in a state read from a file written before they existed; every
// operation on one of them first creates it empty.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/nrbf/list_codec.hpp"
#include "world/maps/collect_data.hpp"
#include "world/maps/monster_data.hpp"

class Monster;

class MapData {
 public:
  static constexpr std::string_view nrbfClass = "MapData";

  // Records are shared: a started monster holds its record as m_md, a collect point as its
  // m_runTimeData, and the map's state sees every change they make.
  std::vector<std::shared_ptr<MonsterData>> m_monsterData;
  std::vector<std::shared_ptr<CollectData>> m_CollectData;
  std::optional<std::vector<int>> m_unenableCinemaTriggerIdxs = std::vector<int>{};
  std::optional<std::vector<int>> m_unenableTaskTriggerIdxs = std::vector<int>{};
  std::optional<std::vector<int>> m_unenableOverHeadTextTriggerIdxs = std::vector<int>{};
  std::optional<std::vector<int>> m_unEnableSaveMapTriggerIdxs = std::vector<int>{};

  template <class Members>
  void nrbfMembers(Members& m) {
    using engine::nrbf::asList;
    m("m_monsterData", asList(m_monsterData))("m_CollectData", asList(m_CollectData));
    m("m_unenableCinemaTriggerIdxs", asList(m_unenableCinemaTriggerIdxs));
    m("m_unenableTaskTriggerIdxs", asList(m_unenableTaskTriggerIdxs));
    m("m_unenableOverHeadTextTriggerIdxs", asList(m_unenableOverHeadTextTriggerIdxs));
    m("m_unEnableSaveMapTriggerIdxs", asList(m_unEnableSaveMapTriggerIdxs));
  }

  // The first collect record with that id, or none.
  std::shared_ptr<CollectData> getCollectDataByUUid(int uuid) const;
  // Removes the first record with that id / that record.
  void removeCollectData(int uuid);
  void removeCollectData(const std::shared_ptr<CollectData>& data);
  // The first monster record whose id is the monster's own record's id, or none.
  std::shared_ptr<MonsterData> getMonsterData(const Monster& monster) const;

  // True unless the list holds the id.
  bool isEnableCinemaTrigger(int uuid);
  bool isTaskTriggerEnable(int uuid);
  bool isOverHeadTextTriggerEnable(int uuid);
  bool isSaveMapTriggerEnable(int uuid);
  // Adds the id unless the list holds it already.
  void setCinemaTriggerUnavaiable(int uuid);
  // Add the id, even when the list holds it already.
  void setTaskTriggerInvalid(int uuid);
  void setOverHeadTextTriggerDisAble(int uuid);
  void setSaveMapTriggerDisAble(int uuid);
};
