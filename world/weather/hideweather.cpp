#include "world/weather/hideweather.hpp"

#include <string>

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "world/control/game_control.hpp"
#include "world/weather/weather_manager.hpp"

ENGINE_COMPONENT(hideweather)

namespace {

bool isPlayer(const engine::Collider2D& other) { return other.gameObject()->name().find("role") != std::string::npos; }

// The home maps keep the weather hidden. Their short names are compared whole: the field map
// "CaveOutSide" just outside the cave has its weather.
bool onHomeMap() {
  const GameControl* control = GameControl::s_Instance();
  if (!control) return false;
  return control->m_curMap == "SafeRoom" || control->m_curMap == "CaveOut";
}

}  // namespace

void hideweather::onTriggerStay2D(engine::Collider2D& other) {
  if (!isPlayer(other)) return;
  if (WeatherManager* weather = WeatherManager::_Instance()) weather->isShowWeather(false);
}

void hideweather::onTriggerExit2D(engine::Collider2D& other) {
  // A zone unloaded with its map has not been left: the map change decides about the weather.
  if (!isPlayer(other) || onHomeMap() || gameObject()->isGoingWithParents()) return;
  if (WeatherManager* weather = WeatherManager::_Instance()) weather->isShowWeather(true);
}
