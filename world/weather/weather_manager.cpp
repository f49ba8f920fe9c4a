/*
 * Runs the weather's animation as a small state machine: changeWeather() starts a clip and sets a
 * flag, and each completed clip comes back through loopWeather(), which reads the flags to choose
 * what follows. Events of the same skeleton play sounds and drive rainShower(), which takes drops
 * from a pool and scatters them about the player. start() fills the pool and hooks the listeners,
 * and onDestroy() unhooks them.
 */
#include "world/weather/weather_manager.hpp"

#include "combat/player/player_logic.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/services/gameobject_pool.hpp"
#include "world/control/game_control.hpp"
#include "world/weather/weather_music.hpp"
#include "world/weather/yudi.hpp"

ENGINE_COMPONENT(WeatherManager)

namespace {

constexpr const char* kSoundEvent = "playsound";
constexpr int kShowerEvery = 3;
// Drops land on a ten-by-ten patch around the player, in the player's own frame.
constexpr int kDropNear = -5, kDropFar = 4;
constexpr float kDropSlowest = 0.75f, kDropFastest = 1.2f;
constexpr float kDropLifePerSpeed = 3.33f;

}  // namespace

void WeatherManager::reflect(engine::Fields<WeatherManager>& f) {
  f.add("m_weatherPre", &WeatherManager::m_weatherPre)
      .add("m_skele", &WeatherManager::m_skele)
      .add("m_weatherName", &WeatherManager::m_weatherName)
      .add("m_yudiPawn", &WeatherManager::m_yudiPawn);
}

WeatherManager* WeatherManager::_Instance() { return instance.get(); }

void WeatherManager::awake() { instance = this; }

void WeatherManager::start() {
  // Neither the pool nor the music needs the skeleton, so both are set up before the early returns
  // below.
  vorn::Common::GameobjectPool::getIntance().addPools(kDropPool, kPooledDrops);
  WeatherMusic::listen();
  engine::SkeletonAnimation* skele = m_skele.get();
  if (!skele) {
    engine::log::error("WeatherManager: no weather skeleton is set; the weather will not show");
    return;
  }
  // The picture may start hidden (the first map is home), before its skeleton ever woke.
  if (!skele->valid() && !skele->skeletonData.empty()) skele->setSkeleton(skele->skeletonData);
  if (!skele->valid()) return;
  completeListener_ = skele->state().onComplete.add([this](engine::TrackEntry& e) { loopWeather(e); });
  eventListener_ = skele->state().onEvent.add([this](engine::TrackEntry& e, const engine::SkeletonEvent& ev) { spineEvent(e, ev); });
}

void WeatherManager::onDestroy() {
  // Another manager may have taken the slot since; only the one still registered clears it.
  if (instance.get() == this) instance.reset();
  WeatherMusic::stopListening();
  if (engine::SkeletonAnimation* skele = m_skele.get(); skele && skele->valid()) {
    skele->state().onComplete.remove(completeListener_);
    skele->state().onEvent.remove(eventListener_);
  }
}

void WeatherManager::play(const std::string& animation, bool loop) {
  engine::SkeletonAnimation* skele = m_skele.get();
  if (!skele || !skele->valid()) return;
  skele->loop = loop;
  // Cleared first, so that asking for the animation already playing starts it over.
  skele->state().clearTracks();
  skele->state().setAnimation(0, animation, loop);
}

void WeatherManager::changeWeather(const std::string& name) {
  // loopWeather() reads this only in its isStart branch, so until then a later request replaces an
  // earlier one.
  m_nextWeatherName = name;
  if (!m_weatherName.empty()) {
    play(m_weatherName + "disappear", false);
    isNormal = true;
    return;
  }
  m_weatherName = name;
  if (name.empty()) return;  // clear skies asked for while none show: nothing to bring in
  const engine::SkeletonAnimation* skele = m_skele.get();
  // The skeleton's current loop setting is reused. Even if it loops, the first completed turn
  // finds isLoop set and moves on to "standby".
  play(name + "become", skele && skele->loop);
  isLoop = true;
}

// From "ran_" to "fog_", with isLoop clear: the end of "ran_disappear" takes the isNormal branch
// and plays "normal"; that end takes isStart, adopts "fog_" and plays "fog_become"; the next takes
// isLoop and starts "fog_standby". With no flag set, a finished turn of the loop changes nothing.
void WeatherManager::loopWeather(engine::TrackEntry&) {
  if (isLoop) {
    play(m_weatherName + "standby", true);
    isLoop = false;
  } else if (isStart) {
    m_weatherName = m_nextWeatherName;
    isStart = false;
    // Clear skies: the neutral picture stays until a weather is asked for.
    if (m_weatherName.empty()) return;
    play(m_weatherName + "become", false);
    isLoop = true;
  } else if (isNormal) {
    isStart = true;
    isNormal = false;
    play("normal", false);
  }
}

void WeatherManager::isShowWeather(bool isShow) {
  // Hide zones repeat this call while the player stays inside; the comparison lets only real
  // changes through to the object and the music.
  if (engine::GameObject* pre = m_weatherPre.get(); pre && pre->activeSelf() != isShow) {
    pre->setActive(isShow);
    WeatherMusic::pictureShown(isShow);
  }
}

void WeatherManager::spineEvent(engine::TrackEntry&, const engine::SkeletonEvent& e) {
  if (e.name() != kSoundEvent) return;
  ++m_yudiTimer;
  // Counted before the test, so events 1 and 2 bring no drops, and events 3, 6 and 9 bring a
  // shower each.
  if (m_yudiTimer % kShowerEvery == 0) rainShower();
  // An event without a sound name only counts towards the next shower.
  if (!e.stringValue.empty()) AudioManager::playAudio(e.stringValue);
}

void WeatherManager::rainShower() {
  GameControl* control = GameControl::s_Instance();
  const PlayerLogic* player = control ? control->m_playerControl.get() : nullptr;
  // Drops are placed relative to the player, so without one there is no shower; the event's sound
  // still plays.
  if (!player) return;
  auto& pool = vorn::Common::GameobjectPool::getIntance();
  for (int i = 0; i < kDropsPerShower; ++i) {
    engine::GameObject* drop = pool.getObject(kDropPool);
    if (!drop) return;  // the pool was never filled: there is no drop to show
    drop->setActive(true);
    const engine::Vec2 local{static_cast<float>(engine::random::range(kDropNear, kDropFar)),
                             static_cast<float>(engine::random::range(kDropNear, kDropFar))};
    drop->transform().setPosition(player->transform().transformPoint(local));
    drop->setParent(m_yudiPawn.get(), true);
    const float speed = engine::random::range(kDropSlowest, kDropFastest);
    if (auto* splash = drop->getComponent<engine::SkeletonAnimation>()) {
      splash->initialize();
      splash->timeScale = speed;
    }
    // One random speed sets both the splash's time scale and this value: 0.75 gives about 2.5 and
    // 1.2 about 4.
    if (auto* life = drop->getComponent<yudi>()) life->spawn(speed * kDropLifePerSpeed);
  }
}
