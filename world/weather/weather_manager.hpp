#pragma once
// The weather's picture: one component in the scene that plays the weather as a skeletal
// animation over the play area and scatters raindrops around the player on the animation's
// "playsound" events. The HUD asks it for a weather by the animations' prefix ("ran_" rain,
// "fog_" fog); the game flow shows it on field maps and hides it at home, and hide zones hide it
// while the player stands in them.
//
//   if (WeatherManager* w = WeatherManager::_Instance()) w->changeWeather("ran_");
//
// A change plays the old weather's prefix + "disappear", then "normal", then the new prefix +
// "become", then loops the new prefix + "standby"; the first weather starts at "become".
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/skeleton/event.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/skeleton/track_entry.hpp"

class WeatherManager : public engine::Component {
 public:
  // The scene's weather picture, or null when the scene has none (tests, the error screen).
  static inline engine::Ref<WeatherManager> instance;
  static WeatherManager* _Instance();

  // The raindrops' pool name, and the drops each third "playsound" event makes.
  static inline const std::string kDropPool = "yudi";
  static constexpr int kDropsPerShower = 10;
  static constexpr int kPooledDrops = 5;

  engine::Ref<engine::GameObject> m_weatherPre;  // the whole picture, shown and hidden as one
  engine::Ref<engine::SkeletonAnimation> m_skele;
  std::string m_weatherName;      // prefix shown now ("" none)
  std::string m_nextWeatherName;  // prefix asked for last
  bool isStart = false;           // at the next end: bring in m_nextWeatherName
  bool isLoop = false;            // at the next end: loop the standing animation
  bool isNormal = false;          // at the next end: the neutral "normal"
  engine::Ref<engine::GameObject> m_yudiPawn;  // parent of the raindrops
  int m_yudiTimer = 0;                         // "playsound" events seen

  void changeWeather(const std::string& name);
  // The end of every play of the animation, also each turn of a looping one.
  void loopWeather(engine::TrackEntry& trackEntry);
  void isShowWeather(bool isShow);
  // A named event of the animation: sounds, and raindrops on every third "playsound".
  virtual void spineEvent(engine::TrackEntry& trackEntry, const engine::SkeletonEvent& e);

  static void reflect(engine::Fields<WeatherManager>& f);

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  void play(const std::string& animation, bool loop);
  void rainShower();

  int completeListener_ = 0;
  int eventListener_ = 0;
};
