/*
 * Drives the darkness from the game clock. start registers two daily events and a time-start
 * listener; the events raise nightStart or dayStart, and update then steps the raised fade through
 * LightManager::setDarkColor until stepFade lowers the flag. Both fades count in m_timecount, so
 * each event sets it back to 0.
 */
#include "world/light/day_night_control.hpp"

#include <string>

#include "engine/core/component_registry.hpp"
#include "engine/core/time.hpp"
#include "framework/clock/time_unit.hpp"
#include "world/light/light_manager.hpp"

ENGINE_COMPONENT(DayNightControl)

namespace {

// The hour as the clock text shows it ("18:05 PM" is 18).
bool daytimeByClockText() {
  const std::string text = TimeUnit::getShowTime();
  // Text shorter than two characters counts as hour 0.
  const int hour = text.size() >= 2 ? (text[0] - '0') * 10 + (text[1] - '0') : 0;
  return hour >= LightManager::kDayFromHour && hour < LightManager::kNightFromHour;
}

}  // namespace

void DayNightControl::reflect(engine::Fields<DayNightControl>& f) {
  f.add("m_inNightTime", &DayNightControl::m_inNightTime)
      .add("m_inDayTime", &DayNightControl::m_inDayTime)
      .add("m_changeTime", &DayNightControl::m_changeTime)
      .add("NightAlpha", &DayNightControl::NightAlpha);
}

void DayNightControl::start() {
  // Shared with LightManager, so its immediate switch to night reaches the same strength as the
  // fade here.
  LightManager::mDarkAlpha = static_cast<float>(NightAlpha);
  clearInDaytime();
  TimeUnit* clock = TimeUnit::s_Instance();
  if (!clock) return;
  // Events are given in seconds of the day: hour 18 is 64800. onDestroy passes the same products
  // again, so the hours must not change in between.
  clock->addPerDayEvents(m_inNightTime * 3600, TimeUnit::timeEvent::of(this, &DayNightControl::startNight));
  clock->addPerDayEvents(m_inDayTime * 3600, TimeUnit::timeEvent::of(this, &DayNightControl::startDay));
  timeStartToken_ = clock->addTimeStartListener([this] { clearInDaytime(); });
  listening_ = true;
}

void DayNightControl::onDestroy() {
  TimeUnit* clock = TimeUnit::s_Instance();
  // listening_ stays false when start found no clock, and then there is nothing to take back.
  if (!listening_ || !clock) return;
  listening_ = false;
  clock->removePerDayEvents(m_inNightTime * 3600, TimeUnit::timeEvent::of(this, &DayNightControl::startNight));
  clock->removePerDayEvents(m_inDayTime * 3600, TimeUnit::timeEvent::of(this, &DayNightControl::startDay));
  clock->removeTimeStartListener(timeStartToken_);
}

void DayNightControl::clearInDaytime() {
  if (daytimeByClockText()) LightManager::setDarkColor(0, 0, 0, 0);
}

void DayNightControl::startNight() {
  m_timecount = 0;
  nightStart = true;
}

void DayNightControl::startDay() {
  m_timecount = 0;
  dayStart = true;
}

float DayNightControl::stepFade(bool& running, bool toNight) {
  m_timecount += engine::Time::deltaTime();
  const float p = m_changeTime > 0 ? m_timecount / m_changeTime : 1;
  const float night = static_cast<float>(NightAlpha);
  if (p >= 1) {
    running = false;
    m_timecount = 0;
    return toNight ? night : 0;
  }
  // With NightAlpha 190, 25 of 100 seconds give 47.5 towards night, and 190 - 47 = 143 towards
  // day, where the faded part is cut to a whole number. A m_changeTime of 0 or less ends the fade
  // in its first frame.
  return toNight ? p * night : night - static_cast<float>(static_cast<int>(p * night));
}

void DayNightControl::update() {
  if (nightStart) LightManager::setDarkColor(0, 0, 0, stepFade(nightStart, true) / 255);
  if (dayStart) LightManager::setDarkColor(0, 0, 0, stepFade(dayStart, false) / 255);
}
