#include "world/weather/weather_unit.hpp"

#include <algorithm>
#include <memory>

#include "engine/core/random.hpp"
#include "framework/clock/time_unit.hpp"

namespace {

// Shared by every armed timer, so that a timer's end always means one change.
const TimeCounter::OnCounterEnd::Listener& changeOnEnd() {
  static const TimeCounter::OnCounterEnd::Listener listener = [](TimeCounter&) { WeatherUnit::changeWeather(); };
  return listener;
}

}  // namespace

WeatherType WeatherUnit::getWeather() { return m_curWeather; }

void WeatherUnit::dropEmpty() {
  std::erase_if(m_weatherChangeResults, [](const Listener& e) { return !e.call; });
}

void WeatherUnit::WeatherInit() {
  m_curWeather = WeatherType_sunday;
  setWeatherTimeCount(kFirstLastTime);
}

std::vector<WeatherUnit::weatherChangeAttr> WeatherUnit::changeAttrsOf(WeatherType from) {
  switch (from) {
    case WeatherType_sunday:
      return {{WeatherType_cloudy, 100, kRowLastTime}};
    case WeatherType_cloudy:
      return {{WeatherType_sunday, 40, kRowLastTime}, {WeatherType_rain, 80, kRowLastTime}, {WeatherType_fog, 100, kRowLastTime}};
    case WeatherType_rain:
      return {{WeatherType_cloudy, 70, kRowLastTime}, {WeatherType_fog, 100, kRowLastTime}};
    case WeatherType_fog:
    case WeatherType_dusk:
      return {{WeatherType_rain, 60, kRowLastTime}, {WeatherType_cloudy, 100, kRowLastTime}};
    default:
      return {};
  }
}

int WeatherUnit::changeWeather(const std::vector<weatherChangeAttr>& rows) {
  return changeWeather(rows, engine::random::range(0, 99));
}

int WeatherUnit::changeWeather(const std::vector<weatherChangeAttr>& rows, int r) {
  for (const weatherChangeAttr& row : rows) {
    if (row.m_probability > r) {
      m_curWeather = row.m_toWeather;
      return row.m_lastTime;
    }
  }
  return 0;
}

void WeatherUnit::changeWeather() {
  const int duration = changeWeather(changeAttrsOf(m_curWeather));
  tellListeners();
  setWeatherTimeCount(duration);
}

void WeatherUnit::setWeatherTimeCount(int lasttime) {
  TimeUnit* clock = TimeUnit::s_Instance();
  if (m_currentTimeCounter && m_currentTimeCounter->getState() != TimeCounter::Time_State_end && clock)
    clock->removeTimeCount(m_currentTimeCounter);
  m_currentTimeCounter.reset();
  // A row of 0 (or a weather without rows) would otherwise end its timer on its first update
  // and change the weather every frame.
  auto counter = std::make_shared<TimeCounter>(static_cast<float>(std::max(lasttime, kMinLastTime)), true);
  counter->Start();
  counter->mEndCallBack.add(changeOnEnd());
  m_currentTimeCounter = counter;
  if (clock) clock->addTimeCount(counter);
}

void WeatherUnit::setCurrenyWeather(WeatherType wt, float t) {
  m_curWeather = wt;
  tellListeners();
  setWeatherTimeCount(static_cast<int>(t));
}

void WeatherUnit::addweatherChangeResults(weatherChangeResult we, const void* owner) {
  m_weatherChangeResults.push_back({std::move(we), owner});
}

void WeatherUnit::removeweatherChangeResults(const void* owner) {
  if (!owner) return;
  for (auto& entry : m_weatherChangeResults)
    if (entry.owner == owner) entry.call = nullptr;
  // While the listeners are told the entries stay in place, emptied; the telling skips them.
  if (s_telling == 0) dropEmpty();
}

void WeatherUnit::tellListeners() {
  ++s_telling;
  // By index, reading the length afresh: a listener may add another, which is told too.
  for (size_t i = 0; i < m_weatherChangeResults.size(); ++i) {
    auto call = m_weatherChangeResults[i].call;  // a copy: the listener may remove itself
    if (call) call();
  }
  if (--s_telling == 0) dropEmpty();
}
