#pragma once
// The weather model: the current weather and its listeners. Declared here only as far as the
// HUD uses it; the weather's own code defines it.
#include <functional>

enum WeatherType {
  WeatherType_none = -1,
  WeatherType_sunday = 0,
  WeatherType_cloudy = 2,
  WeatherType_rain = 3,
  WeatherType_fog = 4,
  WeatherType_dusk = 5,
  WeatherType_max = 6,
};

class WeatherUnit {
 public:
  // Declared ahead for the HUD's weather icon; defined by its owner.
  using weatherChangeResult = std::function<void()>;
  static WeatherType getWeather();
  // Runs we on every weather change; owner names it for removal.
  static void addweatherChangeResults(weatherChangeResult we, const void* owner);
  // Withdraws every listener added for owner, so nothing calls a destroyed listener.
  static void removeweatherChangeResults(const void* owner);

  // Declared ahead for the action cut-scene step that forces a weather; defined by its owner.
  // Forces wt and restarts the weather's change timer with t game-time units.
  static void setCurrenyWeather(WeatherType wt, float t);
};
