/*
 * Settles at start whether a map entrance is open, then broadcasts its destination as the player
 * comes and goes. awake() first turns the text keys into display text. start() then either hides
 * the entrance and applies the two "Disable" links, or unlocks the next map if asked and applies
 * the two "Enable" links.
 */
#include "world/triggers/change_map.hpp"

#include <algorithm>

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/data_bundle.hpp"
#include "framework/services/talking_data_sdk.hpp"
#include "player/player_data.hpp"

ENGINE_COMPONENT(changeMap)

namespace {

bool holds(const auto& list, const auto& value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// A link that is unset or whose object is gone is skipped, so an entrance need not fill all four.
void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.get()) o->setActive(active);
}

}  // namespace

void changeMap::reflect(engine::Fields<changeMap>& f) {
  f.inherit<RoleDiatnceEvent>()
      .add("m_nextMap", &changeMap::m_nextMap)
      .add("m_nextMapString", &changeMap::m_nextMapString)
      .add("m_nextMapName", &changeMap::m_nextMapName)
      .add("m_posIdx", &changeMap::m_posIdx)
      .add("m_entranceType", &changeMap::m_entranceType)
      .add("isAddUnlockMap", &changeMap::isAddUnlockMap)
      .add("m_completeTaskIdx", &changeMap::m_completeTaskIdx)
      .add("m_activedbyEnable", &changeMap::m_activedbyEnable)
      .add("m_disActiveByEnable", &changeMap::m_disActiveByEnable)
      .add("m_activedbyDisable", &changeMap::m_activedbyDisable)
      .add("m_disActiveByDisable", &changeMap::m_disActiveByDisable)
      .add("m_showEntranceSwitch", &changeMap::m_showEntranceSwitch);
}

void changeMap::awake() {
  RoleDiatnceEvent::awake();
  m_trigger = GameEvent_Trigger_mapEntrance;
  // The key is overwritten by its translation, so after waking neither field can be used as a key
  // again.
  m_nextMapString = vorn::Common::GameData::getMsgBykeyStr(m_nextMapString);
  m_nextMapName = vorn::Common::GameData::getMsgBykeyStr(m_nextMapName);
}

void changeMap::start() {
  // With m_completeTaskIdx at 12 the entrance opens only if 12 is among the completed tasks at
  // this moment; a later completion does not reopen it.
  const bool open = m_completeTaskIdx == -1 || holds(PlayerData::m_curCompleteTask, m_completeTaskIdx);
  if (!open) {
    gameObject()->setActive(false);
    setActive(m_activedbyDisable, true);
    setActive(m_disActiveByDisable, false);
    return;
  }
  // A map already in the list is skipped, which avoids a duplicate and leaves m_lastUnLockMap on
  // the map unlocked last.
  if (!m_nextMap.empty() && isAddUnlockMap && !holds(PlayerData::m_curUnlockMap, m_nextMap)) {
    PlayerData::m_curUnlockMap.push_back(m_nextMap);
    if (talkingDataSdk* analytics = talkingDataSdk::_instance()) analytics->mapUnlock(m_nextMap);
    PlayerData::m_lastUnLockMap = m_nextMap;
  }
  setActive(m_activedbyEnable, true);
  setActive(m_disActiveByEnable, false);
}

void changeMap::OnAtived() { broadcast(true); }
void changeMap::OnDisActive() { broadcast(false); }

// "mapname" carries the resource path, while "mapstrname" carries the name already translated in
// awake().
void changeMap::broadcast(bool visiable) {
  sendDistanceEvent(distanceBundle()
                        ->setValue("visiable", visiable)
                        ->setValue("mapname", m_nextMap)
                        ->setValue("pos", m_posIdx)
                        ->setValue("switch", m_showEntranceSwitch)
                        ->setValue("mapstrname", m_nextMapName));
}
