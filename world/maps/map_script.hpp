#pragma once
// The root component of every map. The map template is instantiated at the world origin and its
// root carries this component: it owns the map's saved state (MapData), keeps the process-wide
// cache of the states of maps visited since the last save, reads and writes the per-map state
// file, gives the camera its bounds and the map its music, keeps the map's monsters with their
// respawn rules and hour windows, answers distance and target queries for monsters and
// triggers, and shows the task-tip markers.
//
// Its wake sends "setMapScript" (an engine::Ref<MapScript>) to the root and everything below it
// and becomes BaseScript::s_sceneMap, the map of scripts that start later without one. The
// collect operations are defined beside the collect points (map_script_collect.cpp).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "framework/common/ordered_map.hpp"
#include "framework/scripts/base_script.hpp"
#include "world/maps/map_data.hpp"
#include "world/maps/map_type.hpp"

class CollectArea;
class Monster;

namespace vorn {
class DataBundle;
}

class MapScript : public engine::Component {
 public:
  using MapDataCache = vorn::Common::OrderedMap<std::string, std::shared_ptr<MapData>>;

  // The states of the maps woken since the last saveMapData, by state file name, in the order
  // they were added; shared by every map root of the process.
  static inline MapDataCache m_cachedMapData;

  // Set on the map template ("editor"):
  std::string m_savedFileName = "map1.dat";  // the state file in the slot; before its first "." the map's name
  std::vector<engine::Vec2> m_roleInitPosstion;      // entry points
  engine::Ref<engine::GameObject> m_teachPosition;   // start while the first lesson is open; none when the map has none
  engine::Vec2 m_mapCenter;                          // centre of the playable area
  engine::Vec2 m_mapSize;                            // its width and height
  std::string m_minMapSprite;                        // the map's picture for the map screens
  int m_maxuuid = -1;                                // the largest object id in use on the map
  std::string m_name;                                // text key of the display name, its text once awake
  vorn::MapType m_mapType = vorn::MapType_none;

  // Run time:
  std::shared_ptr<MapData> m_mapData;
  engine::Ref<engine::GameObject> m_PlayerRole;      // set by the game controller; distances are measured to it
  engine::Ref<CollectArea> m_curCollectAble;         // the current collect target
  int mMapMask = -1;                                 // the layer mask of "maplayer", for lines of sight
  std::vector<engine::Ref<Monster>> m_showLimiteByTimeMonster;
  std::vector<engine::Ref<Monster>> mMonsters;
  bool isCanCheck = true;
  std::vector<engine::Ref<engine::GameObject>> m_taskTipList;
  std::vector<engine::Ref<CollectArea>> m_curCollectList;  // collect points waiting to become the target

  static void reflect(engine::Fields<MapScript>& f);

  // ---- the state cache and the state file ----
  // Adds a state under a file name; a name already there is refused (logged), the first stays.
  static void addMapData(const std::string& fileName, std::shared_ptr<MapData> data);
  static std::shared_ptr<MapData> getMapDataByName(const std::string& fileName);
  // Fills m_mapData from the cache, else from the slot's state file, else anew (woken maps).
  void loadDataFromFile();
  // Writes every cached state to its file in the current slot. The states of the maps still
  // loaded stay cached, so changes later in the same visit are kept; the others leave the
  // cache. False (logged) when a write failed: the cache then keeps every entry.
  static bool saveMapData();
  // Writes this map's state to its file; the cache is not touched. False (logged) on failure.
  bool saveDataToFile();
  // Forgets every cached state: call it whenever another save slot is loaded in the process
  // (the cache is keyed by file name alone, which every slot shares).
  static void clearCachedMapData();
  // The state file of a name in the current slot; none when the name is not a plain file name.
  static std::optional<std::string> stateFilePath(std::string_view fileName);

  // ---- what the game controller reads ----
  // The map's name: m_savedFileName before its first ".".
  std::string mapName() const;
  // Entry point idx; a map without it gives entry point 0 (logged), or its centre.
  engine::Vec2 entryPosition(int idx) const;
  // A named place of the map anywhere below its root: a home's companion places "teammate_p0",
  // "teammate_p1"... and its "storehouse" (the generator puts them in the layer "spots"); none
  // when the map has no such place.
  std::optional<engine::Vec2> spotPosition(std::string_view name) const;

  // ---- task tips ----
  void refreshTaskTip(const std::string& broadcastName, vorn::DataBundle* bundle);

  // ---- distances and targets ----
  // The plane distance from a position to the player; a very large distance when there is no player.
  float getDistanceToRole(engine::Vec2 position) const;
  // The nearest companion when it is strictly nearer to the monster than the player, else the player.
  engine::Vec2 getMonsterAttackTarget(engine::Vec2 monsterPosition) const;
  float getMonsterAttackTrgetDistance(engine::Vec2 monsterPosition) const;
  // The nearest monster nearer than maxdis with nothing of "maplayer" between; none when there is none.
  Monster* getNearestMonsterToTarget(engine::Vec2 target, float maxdis) const;

  // ---- monsters ----
  void OnMonsterStart(Monster& m);
  // Records the death, tells the player record and the tasks, leaves a corpse with the loot.
  void OnMonsterDie(Monster& m, const std::optional<std::string>& phrase);
  bool checkMonsterShow(const Monster& m) const;
  // The hourly listener of the game clock.
  void updateTimeLimiteMonsterShow();

  // ---- triggers that must not come back ----
  bool cheackCinemaTriggerEnable(int uuid);
  void rmoveCinemaTrigger(int uuid);
  bool cheackOverHeadTriggerEnable(int uuid);
  void removeOverHeadTextTrigger(int uuid);
  bool cheackTaskTriggerEnable(int uuid);
  void removeTaskTrigger(int uuid);
  bool isSaveMapTriggerEnable(int uuid);
  void removeSaveMapDataTrigger(int uuid);

  // ---- collect points (defined in map_script_collect.cpp) ----
  std::shared_ptr<CollectData> findCollectDataByUUID(int uuid);
  // A new record with the defaults, appended to the map's state.
  std::shared_ptr<CollectData> createCollectData();
  CollectArea* CurActiveCollectArea() const;
  void CurActiveCollectArea(CollectArea* area);
  // Ends the current target's collect.
  void CollectedCurCollectArea();
  // What is left in the pick list (item id -> count) stays on the current target.
  void unFinishCollectCurCollectArea(const vorn::Common::OrderedMap<int, int>& dic);
  // The same for a given point: a collect stays bound to the point where it started, whatever
  // has become the current target since.
  void CollectedArea(CollectArea* target);
  void unFinishCollectArea(CollectArea* area, const vorn::Common::OrderedMap<int, int>& dic);
  void removeCollectedData(int uuid);
  void removeCollectedData(const std::shared_ptr<CollectData>& data);
  void removeCollectedArea(CollectArea* area);

  // ---- authoring: numbering the map's objects ----
  void setUUID();
  void clearUUID();

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  void setCameraBounds() const;
  void playMapMusic() const;
  void placeTaskTips(int taskIdx);
  // An entry of a task's tip list: "name#" or "a/b#" names a scene object to mark.
  void placeMarker(std::string_view entry);
  void makeCorpse(Monster& m, const std::optional<std::string>& phrase);
  // The map roots alive now, whose states stay cached through a save.
  static inline std::vector<engine::Ref<MapScript>> s_liveMaps;
  // The slot the cached states were read from.
  static inline std::string s_cacheSlot;
  bool listening_ = false;
};
