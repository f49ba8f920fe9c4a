/*
 * Reduces two inputs, the current weather's track and whether the picture shows, to one wanted
 * track, and touches the audio player only when that differs from what is noted as playing. The
 * state is static, so it is shared by successive weather pictures, and stopListening() resets it
 * between them.
 */
#include "world/weather/weather_music.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/world/camera.hpp"
#include "framework/services/audio_manager.hpp"
#include "world/weather/weather_unit.hpp"

namespace {

// The music's listener is known by this address.
const int kListenerOwner = 0;

// The weather's own player, made on the main camera's object the first time it is needed.
engine::AudioSource* weatherPlayer() {
  if (engine::AudioSource* player = AudioManager::m_weatherPlayer.get()) return player;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return nullptr;
  engine::AudioSource* player = camera->gameObject()->addComponent<engine::AudioSource>();
  AudioManager::m_weatherPlayer = player;
  return player;
}

}  // namespace

const std::string& WeatherMusic::musicOf(WeatherType weather) {
  static const std::string none;
  if (weather == WeatherType_rain) return kRainMusic;
  if (weather == WeatherType_fog) return kFogMusic;
  return none;
}

void WeatherMusic::listen() {
  if (s_listening) return;
  s_listening = true;
  WeatherUnit::addweatherChangeResults([] { weatherChanged(); }, &kListenerOwner);
}

void WeatherMusic::stopListening() {
  if (!s_listening) return;
  s_listening = false;
  WeatherUnit::removeweatherChangeResults(&kListenerOwner);
  // The picture is gone: so is its sound.
  s_music.clear();
  apply();
  // Back to the initial value, so that a picture hidden when it went away does not mute the next
  // one.
  s_shown = true;
}

void WeatherMusic::weatherChanged() {
  s_music = musicOf(WeatherUnit::m_curWeather);
  apply();
}

void WeatherMusic::pictureShown(bool shown) {
  s_shown = shown;
  apply();
}

void WeatherMusic::apply() {
  // Hiding leaves s_music as it is, so showing the picture again brings the same track back
  // without a weather change.
  const std::string& wanted = s_shown ? s_music : std::string();
  if (wanted == s_playing) return;
  s_playing = wanted;
  if (wanted.empty()) {
    if (engine::AudioSource* player = AudioManager::m_weatherPlayer.get()) player->stop();
    return;
  }
  AudioManager::playMusic(weatherPlayer(), wanted);
}
