#pragma once
// The root component of every map. Declared here only as far as the player record and the
// scripted object base use it (the map root's children, such as "arrow"); the world's own code
// completes it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "framework/scripts/base_script.hpp"
#include "screens/inventory/pick_items.hpp"
#include "world/maps/map_data.hpp"

class CollectArea;

class MapScript : public engine::Component {
 public:
  // Scripts enabled later without a map of their own belong to this one.
  void awake() override { BaseScript::s_sceneMap = this; }

  // Declared ahead for the collect points and their operations (map_script_collect.cpp);
  // defined by its owner but for those operations.
  std::string m_savedFileName = "map1.dat";
  std::shared_ptr<MapData> m_mapData = std::make_shared<MapData>();
  engine::Ref<engine::GameObject> m_PlayerRole;
  engine::Ref<CollectArea> m_curCollectAble;
  bool isCanCheck = true;
  std::vector<engine::Ref<CollectArea>> m_curCollectList;
  // Writes this map's state to its file in the slot.
  void saveDataToFile();

  std::shared_ptr<CollectData> findCollectDataByUUID(int uuid);
  std::shared_ptr<CollectData> createCollectData();
  CollectArea* CurActiveCollectArea() const;
  void CurActiveCollectArea(CollectArea* area);
  void CollectedCurCollectArea();
  void unFinishCollectCurCollectArea(const PickItems& dic);
  void removeCollectedData(int uuid);
  void removeCollectedData(const std::shared_ptr<CollectData>& record);
  void removeCollectedArea(CollectArea* area);
  // The same for a given point, which need not be the current target any more.
  void CollectedArea(CollectArea* area);
  void unFinishCollectArea(CollectArea* area, const PickItems& dic);
};
