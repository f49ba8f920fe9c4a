// Stand-ins for the calls the map root and the distance triggers make of the game controller,
// the camera, the weather, monsters, collect points and the companion roster, whose own code
// is not written yet. They are weak: the real definitions replace them at link time, and so do
// the tests' fakes. Delete this file once every owner has defined its part.
#include "combat/monsters/monster.hpp"
#include "combat/teammate_manager.hpp"
#include "engine/core/log.hpp"
#include "world/camera/mian_camera.hpp"
#include "world/control/game_control.hpp"
#include "world/weather/weather_manager.hpp"

// The game controller (control).
[[gnu::weak]] CinemaView* GameControl::showCinema(int idx, std::function<void(int)>, std::function<void(int, int)>) {
  engine::log::error("GameControl.showCinema(", idx, "): the game controller is not written yet");
  return nullptr;
}
// The weather (weather).
[[gnu::weak]] void WeatherManager::isShowWeather(bool) {}
// The companion roster (companions): no roster, no companion.
[[gnu::weak]] engine::GameObject* TeammateManager::getNearestTeammateToTaregt(engine::Vec2) { return nullptr; }
