#pragma once
// The weather's model: the current weather and the timer that ends it. When the timer runs out
// the next weather is drawn from a fixed transition table and every listener is told (the HUD
// is the one that turns that into a picture and an icon). All members are static: there is one
// sky.
//
//   WeatherUnit::addweatherChangeResults([this] { flushWeatherUI(); }, this);
//   ...
//   WeatherUnit::removeweatherChangeResults(this);   // when the listener's owner is destroyed
//
// Durations are game-time counter units: a counter of 60 runs 30 seconds of play.
#include <functional>
#include <vector>

#include "framework/clock/time_counter.hpp"
#include "world/weather/weather_type.hpp"

class WeatherUnit {
 public:
  // A listener without arguments.
  using weatherChangeResult = std::function<void()>;
  // A listener with the owner that takes it back.
  struct Listener {
    weatherChangeResult call;
    const void* owner = nullptr;
  };

  // One row of the transition table: the weather it leads to, the cumulative upper bound of
  // its chance out of 100, and how long the new weather lasts.
  struct weatherChangeAttr {
    WeatherType m_toWeather;
    int m_probability;
    int m_lastTime;
    weatherChangeAttr(WeatherType wp, int prob, int time) : m_toWeather(wp), m_probability(prob), m_lastTime(time) {}
  };

  // The first weather of a start of play lasts 25 seconds, every later one 30.
  static constexpr int kFirstLastTime = 50;
  static constexpr int kRowLastTime = 60;
  // The shortest wait the timer is armed with (one second): a row of 0, or a weather without
  // rows, must not check again within the same frame, nor every frame.
  static constexpr int kMinLastTime = 2;

  static inline std::vector<Listener> m_weatherChangeResults;
  static inline WeatherType m_curWeather = WeatherType_none;
  static inline TimeCounterRef m_currentTimeCounter;

  static WeatherType getWeather();
  // Sunny, and the first timer; nobody is told.
  static void WeatherInit();
  // One change: draws the next weather, tells the listeners, arms the timer.
  static void changeWeather();
  // The draw over the rows: the first row whose bound is above a random 0..99 wins and becomes
  // the current weather. Returns how long it lasts (0, with the weather kept, without rows).
  static int changeWeather(const std::vector<weatherChangeAttr>& rows);
  // The same for a given draw r.
  static int changeWeather(const std::vector<weatherChangeAttr>& rows, int r);
  // The rows of the transition table for a weather, built afresh at each change.
  static std::vector<weatherChangeAttr> changeAttrsOf(WeatherType from);
  // Arms the timer (the previous one is queued for removal from the clock).
  static void setWeatherTimeCount(int lasttime);
  // Forces a weather (a cut-scene step): everyone is told at once; the next change comes after
  // t counter units.
  static void setCurrenyWeather(WeatherType wt, float t);
  // Runs we after every change, in the order added; owner names it for removal (a listener
  // without an owner stays for the process).
  static void addweatherChangeResults(weatherChangeResult we, const void* owner = nullptr);
  // Withdraws every listener added for owner, so nothing calls a destroyed object; safe while
  // the listeners are being told.
  static void removeweatherChangeResults(const void* owner);

 private:
  static void tellListeners();
  static void dropEmpty();
  static inline int s_telling = 0;
};
