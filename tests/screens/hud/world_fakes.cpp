#include "tests/screens/hud/world_fakes.hpp"

#include <algorithm>
#include <functional>
#include <utility>

#include "combat/player_logic.hpp"
#include "combat/teammate_manager.hpp"
#include "story/teach_npc.hpp"
#include "world/control/game_control.hpp"
#include "world/weather/weather_manager.hpp"
#include "world/weather/weather_unit.hpp"

namespace hud_fakes {

Calls& calls() {
  static Calls c;
  return c;
}

namespace {

std::vector<std::pair<const void*, std::function<void()>>>& weatherCallbacks() {
  static std::vector<std::pair<const void*, std::function<void()>>> list;
  return list;
}

}  // namespace

void reset() {
  calls() = Calls{};
  weatherCallbacks().clear();
}

void changeWeather(int weather) {
  calls().weather = weather;
  const auto snapshot = weatherCallbacks();
  for (const auto& [owner, callback] : snapshot) callback();
}

}  // namespace hud_fakes

using hud_fakes::calls;

bool GameControl::isInHome() { return calls().inHome; }
void GameControl::InitGame() {}
bool GameControl::isFishing() { return calls().fishing; }
void GameControl::startFishing() { ++calls().fishStarts; }
void GameControl::stopFishing() {
  ++calls().fishStops;
  calls().fishing = false;
}
void GameControl::resetFishTimeCount() { ++calls().fishTimerResets; }
void GameControl::onPlayerUseFood(int id) { calls().foodsEaten.push_back(id); }
void GameControl::onPlayerUseHerb(int id) { calls().herbsTaken.push_back(id); }
void GameControl::setNextMap(const std::string& path, int posIdx, bool, bool isShowPick) {
  calls().nextMap = path;
  calls().nextMapEntry = posIdx;
  calls().nextMapPickUp = isShowPick;
}
void GameControl::toNextMap() { ++calls().travels; }
CinemaView* GameControl::showCinema(int idx, std::function<void(int)>, std::function<void(int, int)>) {
  calls().cinemas.push_back(idx);
  return nullptr;
}
void PlayerLogic::clearBuf() {}
void PlayerLogic::setmoveASpeed() { ++calls().speedChanges; }
void PlayerLogic::AcctackStickDisActive() { ++calls().attackReleases; }
void TeammateManager::saveTeammate() {}
void teachNPC::teachCmp(teachIdx) {}

WeatherType WeatherUnit::getWeather() { return static_cast<WeatherType>(calls().weather); }
void WeatherUnit::addweatherChangeResults(weatherChangeResult we, const void* owner) {
  calls().weatherListeners.push_back(owner);
  hud_fakes::weatherCallbacks().emplace_back(owner, std::move(we));
}
void WeatherUnit::removeweatherChangeResults(const void* owner) {
  std::erase(calls().weatherListeners, owner);
  std::erase_if(hud_fakes::weatherCallbacks(), [owner](const auto& entry) { return entry.first == owner; });
}
WeatherManager* WeatherManager::_Instance() {
  static WeatherManager picture;
  return &picture;
}
void WeatherManager::changeWeather(const std::string& name) { calls().weatherPictures.push_back(name); }
