// Scenario steps of the weather: force one, start the weather's run as play does, check it.
#include <array>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/script/script.hpp"
#include "world/weather/weather_manager.hpp"
#include "world/weather/weather_unit.hpp"

namespace {

using engine::script::Context;

constexpr std::array<std::pair<const char*, WeatherType>, 5> kNames{{
    {"sunny", WeatherType_sunday},
    {"cloudy", WeatherType_cloudy},
    {"rain", WeatherType_rain},
    {"fog", WeatherType_fog},
    {"dusk", WeatherType_dusk},
}};

const char* nameOf(WeatherType w) {
  for (const auto& [name, type] : kNames)
    if (type == w) return name;
  return "none";
}

bool typeOf(Context& ctx, const std::string& name, WeatherType& out) {
  for (const auto& [n, type] : kNames)
    if (name == n) {
      out = type;
      return true;
    }
  ctx.fail("no weather '" + name + "' (sunny, cloudy, rain, fog, dusk)");
  return false;
}

// "weather rain 60": rain for 60 seconds of play, then the table goes on from it.
void weather(Context& ctx) {
  const auto words = ctx.words();
  if (words.empty() || words.size() > 2) return ctx.fail("usage: weather NAME [SECONDS]");
  WeatherType w;
  if (!typeOf(ctx, words[0], w)) return;
  float seconds = 30;
  if (words.size() == 2 && std::sscanf(words[1].c_str(), "%f", &seconds) != 1) return ctx.fail("'" + words[1] + "' is not a number");
  WeatherUnit::setCurrenyWeather(w, seconds * 2);
  ctx.frames(1);
}

void expectWeather(Context& ctx) {
  WeatherType w;
  if (!typeOf(ctx, ctx.argument(), w)) return;
  if (WeatherUnit::getWeather() != w) ctx.fail(std::string("the weather is ") + nameOf(WeatherUnit::getWeather()));
}

void expectWeatherShown(Context& ctx) {
  const WeatherManager* picture = WeatherManager::_Instance();
  if (!picture || !picture->m_weatherPre) return ctx.fail("the scene has no weather picture");
  const bool shown = picture->m_weatherPre->activeInHierarchy();
  if (ctx.argument() != (shown ? "shown" : "hidden")) ctx.fail(std::string("the weather picture is ") + (shown ? "shown" : "hidden"));
}

// "weather-picture ran_": the picture asked for a weather by its prefix, as the HUD asks it
// ("" for clear skies), for a map looked at without the HUD.
void weatherPicture(Context& ctx) {
  WeatherManager* picture = WeatherManager::_Instance();
  if (!picture) return ctx.fail("the scene has no weather picture");
  picture->changeWeather(ctx.argument());
}

}  // namespace

ENGINE_SCRIPT_STEP("weather", "NAME [SECONDS]", weather)
ENGINE_SCRIPT_STEP("weather-picture", "PREFIX", weatherPicture)
ENGINE_SCRIPT_STEP("expect-weather", "NAME", expectWeather)
ENGINE_SCRIPT_STEP("expect-weather-picture", "shown|hidden", expectWeatherShown)
