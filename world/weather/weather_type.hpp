#pragma once
// The kinds of weather. There is no 1: the value was dropped long ago and nothing may name it.
enum WeatherType {
  WeatherType_none = -1,
  WeatherType_sunday = 0,  // sunny
  WeatherType_cloudy = 2,
  WeatherType_rain = 3,
  WeatherType_fog = 4,
  WeatherType_dusk = 5,
  WeatherType_max = 6,
};
