/*
 * Ties a map to the rest of the game over its lifetime. Waking makes this root the current map,
 * hands it to its children and loads the saved state. Starting subscribes to task changes and to
 * the hourly clock, then sets the camera edges and the music. Destruction takes back the
 * subscriptions and the registrations. In between, other code asks it for positions and distances,
 * and triggers ask whether they may still fire.
 */
#include "world/maps/map_script.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/physics_layers.hpp"
#include "engine/world/camera.hpp"
#include "framework/clock/time_unit.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "framework/services/audio_manager.hpp"
#include "world/camera/mian_camera.hpp"
#include "world/weather/weather_manager.hpp"

using vorn::Common::GameData;

ENGINE_COMPONENT(MapScript)

void MapScript::reflect(engine::Fields<MapScript>& f) {
  f.add("m_savedFileName", &MapScript::m_savedFileName)
      .add("m_roleInitPosstion", &MapScript::m_roleInitPosstion)
      .add("m_teachPosition", &MapScript::m_teachPosition)
      .add("m_mapCenter", &MapScript::m_mapCenter)
      .add("m_mapSize", &MapScript::m_mapSize)
      .add("m_minMapSprite", &MapScript::m_minMapSprite)
      .add("m_maxuuid", &MapScript::m_maxuuid)
      .add("m_name", &MapScript::m_name)
      .add("m_mapType", &MapScript::m_mapType);
}

void MapScript::awake() {
  BaseScript::s_sceneMap = this;
  s_liveMaps.push_back(this);
  m_name = GameData::getMsgBykeyStr(m_name);
  // Sent before loadDataFromFile, so a handler run by this message must not count on m_mapData.
  gameObject()->broadcastMessage("setMapScript", engine::Ref<MapScript>(this));
  loadDataFromFile();
  mMapMask = static_cast<int>(engine::layers::mask({"maplayer"}));
}

void MapScript::start() {
  // The result is kept so that onDestroy removes only a listener that was really added.
  listening_ = vorn::BroadcastCenter::addListener(GameData::BROADCAST_taskChanged, vorn::listen(this, &MapScript::refreshTaskTip));
  // The safe room is indoors. Its name is compared whole: "SafeRoom" is not a part of another map's.
  if (mapName() == "SafeRoom") {
    if (WeatherManager* weather = WeatherManager::instance.get()) weather->isShowWeather(false);
  }
  setCameraBounds();
  playMapMusic();
  if (TimeUnit* clock = TimeUnit::s_Instance()) clock->addHourEvent(TimeUnit::timeEvent::of(this, &MapScript::updateTimeLimiteMonsterShow));
  // Sent after the listener is added, so this map is among those that can hear it.
  vorn::BroadcastCenter::BoradCast(GameData::BROADCAST_taskChanged, vorn::DataBundle::getDefaultBundle()->setValue("cmptidx", -1));
  // Passes an empty name and a null bundle, so refreshTaskTip must not depend on either.
  refreshTaskTip({}, nullptr);
}

void MapScript::onDestroy() {
  // The clock listener is named by object and method, so this pair must match the one start added.
  if (TimeUnit* clock = TimeUnit::s_Instance())
    clock->removeHourEvent(TimeUnit::timeEvent::of(this, &MapScript::updateTimeLimiteMonsterShow));
  if (listening_) vorn::BroadcastCenter::removeListener(GameData::BROADCAST_taskChanged, vorn::listen(this, &MapScript::refreshTaskTip));
  // Entries whose object is already gone are dropped along with this one.
  std::erase_if(s_liveMaps, [this](const engine::Ref<MapScript>& m) { return !m || m.get() == this; });
  // Another map may have woken and taken this place before the old one is destroyed; its entry
  // must then stay.
  if (BaseScript::s_sceneMap.get() == this) BaseScript::s_sceneMap.reset();
}

void MapScript::setCameraBounds() const {
  engine::Camera* camera = engine::Camera::main();
  MianCamera* mian = camera ? camera->gameObject()->getComponent<MianCamera>() : nullptr;
  if (!mian) return;
  // The edges lie half the size either side of the centre: centre (10, 0) with size (40, 20) gives
  // x from -10 to 30 and y from -10 to 10.
  const engine::Vec2 half = m_mapSize * 0.5f;
  mian->setCameraEdge(m_mapCenter.x - half.x, m_mapCenter.x + half.x, m_mapCenter.y - half.y, m_mapCenter.y + half.y);
}

void MapScript::playMapMusic() const {
  const char* music = nullptr;
  switch (m_mapType) {
    case vorn::MapType_beach:
    case vorn::MapType_outCity:
    case vorn::MapType_wharf:
      music = "bgm_Wharf";
      break;
    case vorn::MapType_jungle:
      music = "bgm_Jungle";
      break;
    case vorn::MapType_cave:
      music = "bgm_Cave";
      break;
    case vorn::MapType_inCity:
    case vorn::MapType_home:
      music = "bgm_Indoor";
      break;
    case vorn::MapType_Laboratory:
      music = "bgm_Base";
      break;
    case vorn::MapType_teach:
      music = "bgm_open";
      break;
    // Other map types start nothing, so a track that is already playing is not replaced from here.
    default:
      return;
  }
  AudioManager::playMusic(AudioManager::m_defaultPlayer.get(), music);
}

// Cuts at the first dot: "map1.dat" and "map1.old.dat" both give "map1". Without a dot, find
// returns npos and substr keeps the whole name.
std::string MapScript::mapName() const { return m_savedFileName.substr(0, m_savedFileName.find('.')); }

engine::Vec2 MapScript::entryPosition(int idx) const {
  if (idx >= 0 && static_cast<size_t>(idx) < m_roleInitPosstion.size()) return m_roleInitPosstion[static_cast<size_t>(idx)];
  engine::log::error("map ", mapName(), " has no entry point ", idx, "; the player starts at entry point 0");
  // The list can be empty as well, and front() on an empty vector is undefined, so the map's
  // centre stands in.
  return m_roleInitPosstion.empty() ? m_mapCenter : m_roleInitPosstion.front();
}

std::optional<engine::Vec2> MapScript::spotPosition(std::string_view name) const {
  if (const engine::GameObject* spot = gameObject()->findDeep(name)) return spot->transform().position();
  return std::nullopt;
}

float MapScript::getDistanceToRole(engine::Vec2 position) const {
  const engine::GameObject* role = m_PlayerRole.get();
  // The largest float makes a "closer than" test against an ordinary range fail while there is no
  // player.
  if (!role) return std::numeric_limits<float>::max();
  return engine::distance(position, role->transform().position());
}

// Without a loaded state every trigger counts as enabled and the removals below do nothing, so a
// removal is remembered only once m_mapData is set.
bool MapScript::cheackCinemaTriggerEnable(int uuid) { return !m_mapData || m_mapData->isEnableCinemaTrigger(uuid); }
void MapScript::rmoveCinemaTrigger(int uuid) {
  if (m_mapData) m_mapData->setCinemaTriggerUnavaiable(uuid);
}
bool MapScript::cheackOverHeadTriggerEnable(int uuid) { return !m_mapData || m_mapData->isOverHeadTextTriggerEnable(uuid); }
void MapScript::removeOverHeadTextTrigger(int uuid) {
  if (m_mapData) m_mapData->setOverHeadTextTriggerDisAble(uuid);
}
bool MapScript::cheackTaskTriggerEnable(int uuid) { return !m_mapData || m_mapData->isTaskTriggerEnable(uuid); }
void MapScript::removeTaskTrigger(int uuid) {
  if (m_mapData) m_mapData->setTaskTriggerInvalid(uuid);
}
bool MapScript::isSaveMapTriggerEnable(int uuid) { return !m_mapData || m_mapData->isSaveMapTriggerEnable(uuid); }
void MapScript::removeSaveMapDataTrigger(int uuid) {
  if (m_mapData) m_mapData->setSaveMapTriggerDisAble(uuid);
}
