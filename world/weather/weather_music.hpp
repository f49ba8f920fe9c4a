#pragma once
// The sound of the weather: rain and fog loop their own music on a player of their own, beside
// the map's music, while the weather's picture shows; any other weather, or the picture hidden
// (indoors, at home), silences it.
#include <string>

#include "world/weather/weather_type.hpp"

class WeatherMusic {
 public:
  static inline const std::string kRainMusic = "bgm_Rain";
  static inline const std::string kFogMusic = "bgm_Thunderstorm";

  // "" for a weather without music of its own.
  static const std::string& musicOf(WeatherType weather);

  // Follows the weather's changes from now on (once), and until stopListening, which also
  // silences it.
  static void listen();
  static void stopListening();
  // The weather changed: its music, or silence.
  static void weatherChanged();
  // The picture was shown or hidden.
  static void pictureShown(bool shown);
  // What plays now ("" silence).
  static const std::string& playing() { return s_playing; }

 private:
  static void apply();

  static inline std::string s_music;    // the current weather's music
  static inline std::string s_playing;  // what the player plays
  static inline bool s_shown = true;
  static inline bool s_listening = false;
};
