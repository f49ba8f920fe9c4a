/*
 * Builds two object trees, the camera with its sound, darkness and weather picture, and the
 * manager with the day and night, and joins them by setting the manager's fields by hand. The
 * picture must exist before the manager can be given it. The returned pointer is the component on
 * the holder object, not a copy for the caller to delete.
 */
#include "bench/support/weather_camera.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/world/darkness_overlay.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/world/camera.hpp"
#include "framework/services/audio_manager.hpp"
#include "world/light/dark_effect.hpp"
#include "world/light/day_night_control.hpp"
#include "world/weather/weather_manager.hpp"

namespace bench_support {

WeatherManager* makeWeatherCamera() {
  engine::GameObject* camera = engine::createGameObject("Main Camera");
  camera->setTag("MainCamera");
  camera->addComponent<engine::Camera>()->orthographicSize = 2.7f;
  // This static points at a component of the camera, so it is good only while that camera lives.
  AudioManager::m_defaultPlayer = camera->addComponent<engine::AudioSource>();
  camera->addComponent<engine::DarknessOverlay>();
  camera->addComponent<DarkEffect>()->_darkColor.a = 0;
  engine::GameObject* picture = engine::createGameObject("weather", camera);
  auto* skin = picture->addComponent<engine::SkeletonAnimation>();
  skin->setSkeleton("Spine/weather/weather");
  skin->sortingLayer = "top";
  engine::GameObject* holder = engine::createGameObject("WeatherManager");
  auto* weather = holder->addComponent<WeatherManager>();
  weather->m_weatherPre = picture;
  weather->m_skele = skin;
  weather->m_yudiPawn = engine::createGameObject("yudiPawn", holder);
  holder->addComponent<DayNightControl>();
  return weather;
}

}  // namespace bench_support
