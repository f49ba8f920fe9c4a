// The HUD's clock, day and weather icon: redrawn at start and every five seconds of frame time
// by a game-time counter of the clock (which halves its delta), and the icon on every weather
// change. At night the clock puts up the night icon whatever the weather.
#include <memory>
#include <string>

#include "engine/core/log.hpp"
#include "framework/clock/time_unit.hpp"
#include "screens/hud/game_view.hpp"
#include "world/weather/weather_manager.hpp"
#include "world/weather/weather_unit.hpp"

namespace {

constexpr float kRedrawDelta = 10;  // game-time counter units: five seconds
constexpr const char* kNightIcon = "ui/common/weather/battle_time_3";
constexpr const char* kClearIcon = "ui/common/weather/battle_time_2";
constexpr const char* kRainIcon = "ui/common/weather/battle_time_5";

void switchPicture(const char* prefix) {
  if (WeatherManager* picture = WeatherManager::_Instance()) picture->changeWeather(prefix);
}

// The daytime icon of a weather; none for the weathers that keep the icon as it is.
const char* dayIcon(WeatherType weather) {
  switch (weather) {
    case WeatherType_sunday:
    case WeatherType_cloudy:
    case WeatherType_fog: return kClearIcon;
    case WeatherType_rain: return kRainIcon;
    default: return nullptr;
  }
}

}  // namespace

void GameView::redrawClock() {
  if (m_timeText) m_timeText->setText(TimeUnit::getClockForPlayer());
  if (m_dayText) m_dayText->setText("DAY : " + std::to_string(TimeUnit::getSurviverDay()));
  if (!m_weatherImg) return;
  if (!TimeUnit::getIsAm()) {
    m_weatherImg->setSprite(kNightIcon);
    return;
  }
  // Morning puts the weather's icon back: the night's moon must not stay up all day.
  if (const char* icon = dayIcon(WeatherUnit::getWeather())) m_weatherImg->setSprite(icon);
}

void GameView::flushTime() {
  redrawClock();
  if (m_clockCounter || !TimeUnit::s_InstanceExists()) return;
  m_clockCounter = std::make_shared<TimeCounter>(kRedrawDelta, true);
  m_clockCounter->mEndCallBack.add([this](TimeCounter& counter) {
    redrawClock();
    counter.Start();
  });
  TimeUnit::s_Instance()->addTimeCount(m_clockCounter);
}

void GameView::flushWeatherUI() {
  const WeatherType weather = WeatherUnit::getWeather();
  switch (weather) {
    case WeatherType_sunday:
      engine::log::info("GameView: the weather turns sunny");
      switchPicture("");  // the rain or fog picture goes with its weather
      break;
    case WeatherType_cloudy:
      engine::log::info("GameView: the weather turns cloudy");
      switchPicture("");
      break;
    case WeatherType_rain:
      engine::log::info("GameView: the weather turns to rain");
      switchPicture("ran_");
      break;
    case WeatherType_fog:
      engine::log::info("GameView: the weather turns to fog");
      switchPicture("fog_");
      break;
    case WeatherType_dusk:
      engine::log::info("GameView: the weather turns to dusk");
      switchPicture("");
      break;
    default:
      break;
  }
  const char* icon = dayIcon(weather);
  if (icon && TimeUnit::getIsAm() && m_weatherImg) m_weatherImg->setSprite(icon);
}
