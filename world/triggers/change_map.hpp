#pragma once
// A map entrance. Near it, the game controller offers the change-map button for m_nextMap
// (locked while that map is not unlocked). Its state is decided once, at start: open when its
// task is complete (or it needs none), else its object is switched off; the linked objects
// follow the state.
#include <string>

#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "world/triggers/entrance_type.hpp"
#include "world/triggers/role_diatnce_event.hpp"

class changeMap : public RoleDiatnceEvent {
 public:
  std::string m_nextMap;        // resource path of the map it leads to, as the unlocked maps hold it
  std::string m_nextMapString;  // a text key, translated at wake
  std::string m_nextMapName;    // text key of the next map's display name, translated at wake
  int m_posIdx = 0;             // the entry point of the next map
  vorn::entrance_type m_entranceType = vorn::entrance_type_bigmap;
  bool isAddUnlockMap = false;  // an open entrance unlocks the next map at its start
  int m_completeTaskIdx = -1;   // the task that opens it; -1: always open
  engine::Ref<engine::GameObject> m_activedbyEnable;
  engine::Ref<engine::GameObject> m_disActiveByEnable;
  engine::Ref<engine::GameObject> m_activedbyDisable;
  engine::Ref<engine::GameObject> m_disActiveByDisable;
  bool m_showEntranceSwitch = false;  // the controller asks between this map and the world map

  void OnAtived() override;
  void OnDisActive() override;

  static void reflect(engine::Fields<changeMap>& f);

 protected:
  void awake() override;
  void start() override;

 private:
  void broadcast(bool visiable);
};
