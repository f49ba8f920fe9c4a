/*
 * Subscribes to the map broadcast on waking and on start also looks through the maps already
 * unlocked, so an unlock is noticed whether it came before or after this object. Both ways lead to
 * the same action, and only activeOther ends differently between them. Disabling or destroying the
 * object ends the subscription.
 */
#include "world/objects/map_open_listener.hpp"

#include <algorithm>

#include "engine/core/component_registry.hpp"
#include "engine/core/scene.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "player/player_data.hpp"

ENGINE_COMPONENT(MapOpenListener)

namespace {

// Adding and removing both build the listener here, so removeListener gets the same object and
// method that addListener got.
vorn::BroadcastListener listenerOf(MapOpenListener* self) { return vorn::listen(self, &MapOpenListener::OnMapOpened); }

}  // namespace

void MapOpenListener::reflect(engine::Fields<MapOpenListener>& f) {
  f.add("m_foucsMap", &MapOpenListener::m_foucsMap)
      .add("m_activedGameObject", &MapOpenListener::m_activedGameObject)
      .add("m_action", &MapOpenListener::m_action);
}

void MapOpenListener::awake() {
  isListener = true;
  vorn::BroadcastCenter::addListener(vorn::Common::GameData::BROADCAST_MapOpen, listenerOf(this));
}

bool MapOpenListener::cheackMapOpen() const {
  const auto& unlocked = PlayerData::m_curUnlockMap;
  return std::any_of(unlocked.begin(), unlocked.end(), [this](const std::string& path) { return isFocusMap(path); });
}

bool MapOpenListener::isFocusMap(const std::string& path) const {
  // Whole short names only: a listener waiting for "Jungle_0" or "CaveOut" must not wake for
  // "Jungle_03" or "CaveOutSide".
  const auto shortName = [](const std::string& p) { return p.substr(p.rfind('/') + 1); };
  // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole name is kept;
  // "Prefabs/map/Seaside_02" is cut to "Seaside_02". An empty m_foucsMap matches no map.
  return !m_foucsMap.empty() && shortName(path) == shortName(m_foucsMap);
}

void MapOpenListener::start() {
  if (cheackMapOpen()) act(true);
}

void MapOpenListener::OnMapOpened(const std::string&, vorn::DataBundle* bundle) {
  const std::string mapname = bundle ? bundle->getValue<std::string>("mapname", "") : std::string();
  if (!isFocusMap(mapname)) return;
  act(false);
}

void MapOpenListener::act(bool atStart) {
  switch (m_action) {
    case MapOpenAction_activeOther:
      if (engine::GameObject* other = m_activedGameObject.get()) other->setActive(true);
      // Found open at start the listener has done its work; opened later, its object stays.
      if (atStart)
        engine::destroy(gameObject());
      else
        stopListening();
      break;
    case MapOpenAction_disActiveSelf:
      gameObject()->setActive(false);
      break;
    case MapOpenAction_destroySelf:
      engine::destroy(gameObject());
      break;
    default:
      break;
  }
}

void MapOpenListener::stopListening() {
  // Reached from act, onDisable and onDestroy, perhaps one after another; the flag lets the
  // removal happen once.
  if (!isListener) return;
  isListener = false;
  vorn::BroadcastCenter::removeListener(vorn::Common::GameData::BROADCAST_MapOpen, listenerOf(this));
}

void MapOpenListener::onDisable() { stopListening(); }

void MapOpenListener::onDestroy() { stopListening(); }
