// The weather's picture: its animation sequence, the raindrops on its sound events, hiding it
// in zones and at home, and its music.
#include "world/weather/weather_manager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/box_collider_2d.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/services/gameobject_pool.hpp"
#include "tests/world/weather/weather_fixture.hpp"
#include "world/control/game_control.hpp"
#include "world/weather/hideweather.hpp"
#include "world/weather/weather_music.hpp"
#include "world/weather/weather_unit.hpp"
#include "world/weather/yudi.hpp"

namespace {

using Names = std::vector<std::string>;

// The tests step frames by hand through run(), so each wait is picked against the half-second
// animations: long enough for a sequence to finish, or short enough to stop inside one of its
// steps.
class WeatherManagerTest : public weather_test::WeatherScene {};

TEST_F(WeatherManagerTest, AFirstWeatherComesInAndStaysThenAChangeGoesOutThroughNormal) {
  EXPECT_EQ(WeatherManager::_Instance(), weather);
  weather->changeWeather("ran_");
  // The way in takes 0.5 s, so 1.2 s ends inside the looping standby.
  run(1.2f);
  EXPECT_EQ(started, (Names{"ran_become", "ran_standby"}));
  EXPECT_TRUE(skele->state().current(0)->loop);

  weather->changeWeather("fog_");
  // Going out, the neutral picture and coming in take 0.5 s each, so fog_standby starts after
  // about 1.5 of these 2 s.
  run(2.0f);
  EXPECT_EQ(started, (Names{"ran_become", "ran_standby", "ran_disappear", "normal", "fog_become", "fog_standby"}));
  EXPECT_EQ(weather->m_weatherName, "fog_");
  EXPECT_FALSE(weather->isStart || weather->isLoop || weather->isNormal);
}

// At 0.2 s ran_disappear is still playing, so fog_ has not come in yet. The second request
// replaces the target and restarts the way out, which is why ran_disappear is listed twice and
// fog_become not at all.
TEST_F(WeatherManagerTest, TheNewestWeatherAskedForWhileTheOldGoesOutIsTheOneThatComesIn) {
  weather->changeWeather("ran_");
  run(1.0f);
  started.clear();
  weather->changeWeather("fog_");
  run(0.2f);
  weather->changeWeather("ran_");  // "ran_disappear" starts over
  run(2.0f);
  EXPECT_EQ(started, (Names{"ran_disappear", "ran_disappear", "normal", "ran_become", "ran_standby"}));
}

TEST_F(WeatherManagerTest, ClearSkiesAskedForEndOnTheNeutralPicture) {
  weather->changeWeather("fog_");
  run(1.0f);
  started.clear();
  weather->changeWeather("");
  run(2.0f);
  EXPECT_EQ(started, (Names{"fog_disappear", "normal"}));
  EXPECT_EQ(weather->m_weatherName, "");
  weather->changeWeather("ran_");
  // 0.2 s is less than one animation, so finding ran_become here shows that the neutral picture
  // needs no way out first.
  run(0.2f);
  EXPECT_EQ(started.back(), "ran_become");
}

TEST_F(WeatherManagerTest, EverySoundEventPlaysAndEveryThirdScattersTenDropsAroundThePlayer) {
  weather->changeWeather("ran_");
  run(1.6f);
  const Names clips = startedClips();
  const int sounds = static_cast<int>(std::count(clips.begin(), clips.end(), "audio/au_Drip"));
  // Half a second goes to ran_become; the other 1.1 s hold two full turns of the standby with
  // three events each, hence at least 6.
  ASSERT_GE(sounds, 6);
  EXPECT_EQ(weather->m_yudiTimer, sounds);
  const auto drops = activeDrops();
  // Whole division: 6, 7 or 8 sounds all give 2 bursts, so 20 drops. None has expired yet, as the
  // shortest life, about 2.5 s, is longer than the whole run.
  ASSERT_EQ(static_cast<int>(drops.size()), 10 * (sounds / 3));
  for (engine::GameObject* drop : drops) {
    const engine::Vec2 p = drop->transform().position() - player->transform().position();
    EXPECT_GE(p.x, -5);
    EXPECT_LE(p.x, 4);
    EXPECT_GE(p.y, -5);
    EXPECT_LE(p.y, 4);
    // The cast cuts off a fraction, so this holds only for whole offsets, which leaves x the ten
    // values from -5 to 4.
    EXPECT_EQ(p.x, static_cast<float>(static_cast<int>(p.x)));
    const float life = drop->getComponent<yudi>()->m_desTime;
    EXPECT_GE(life, 0.75f * 3.33f - 1e-4f);
    EXPECT_LE(life, 1.2f * 3.33f + 1e-4f);
  }

  // Hidden, the picture makes no more drops; those out go back to the pool when their time is up.
  weather->isShowWeather(false);
  // Longer than the longest life, 1.2 * 3.33 = 3.996 s, so even a drop made in the last frame
  // before hiding is due.
  run(4.1f, 0.1f);
  EXPECT_TRUE(activeDrops().empty());
  EXPECT_EQ(vorn::Common::GameobjectPool::getIntance().mPrefabPools["yudi"].size(), drops.size());
}

TEST_F(WeatherManagerTest, AHideZoneHidesThePictureForThePlayerAndShowsItAgainUnlessAtHome) {
  auto* zone = engine::createGameObject("house")->addComponent<hideweather>();
  auto* body = player->addComponent<engine::BoxCollider2D>();
  auto* wolf = engine::createGameObject("wolf")->addComponent<engine::BoxCollider2D>();
  engine::GameObject* picture = weather->m_weatherPre.get();

  zone->onTriggerStay2D(*wolf);
  EXPECT_TRUE(picture->activeSelf());
  zone->onTriggerStay2D(*body);
  EXPECT_FALSE(picture->activeSelf());
  zone->onTriggerExit2D(*body);
  EXPECT_TRUE(picture->activeSelf());

  struct Case {
    const char* map;
    bool shownAfterLeaving;
  };
  // Home is matched by the whole map name: CaveOutSide and SafeRoom_2 merely begin like a home map
  // and show the picture again. The stay call hides it at the start of each round, so one case
  // does not affect the next.
  for (const Case& c : {Case{"CaveOut", false}, Case{"SafeRoom", false}, Case{"CaveOutSide", true}, Case{"SafeRoom_2", true}}) {
    GameControl::s_Instance()->m_curMap = c.map;
    zone->onTriggerStay2D(*body);
    zone->onTriggerExit2D(*body);
    EXPECT_EQ(picture->activeSelf(), c.shownAfterLeaving) << c.map;
  }

  // A zone unloaded with its map has not been left: the map change decides.
  GameControl::s_Instance()->m_curMap = "Jungle_07";
  engine::GameObject* map = engine::createGameObject("Jungle_07");
  auto* cave = engine::createGameObject("cave", map)->addComponent<hideweather>();
  cave->onTriggerStay2D(*body);
  engine::destroy(map);
  // Jungle_07 is no home map, so an ordinary exit would show the picture; here it stays hidden
  // because the zone's map was destroyed first.
  cave->onTriggerExit2D(*body);
  EXPECT_FALSE(picture->activeSelf());
}

TEST_F(WeatherManagerTest, RainAndFogLoopTheirMusicWhileThePictureShows) {
  // No frame runs in this test, so the music has to follow within the calls themselves.
  WeatherUnit::setCurrenyWeather(WeatherType_rain, 60);
  ASSERT_TRUE(AudioManager::m_weatherPlayer);
  EXPECT_EQ(startedClips(), (Names{"audio/bgm_Rain"}));
  EXPECT_TRUE(mixer->starts().back().loop);
  EXPECT_TRUE(AudioManager::m_weatherPlayer->isPlaying());

  weather->isShowWeather(false);
  EXPECT_FALSE(AudioManager::m_weatherPlayer->isPlaying());
  WeatherUnit::setCurrenyWeather(WeatherType_fog, 60);
  EXPECT_EQ(startedClips().size(), 1u);  // not while hidden
  // Showing the picture picks up the weather set while it was hidden: the fog's clip starts, not
  // the rain's.
  weather->isShowWeather(true);
  EXPECT_EQ(startedClips().back(), "audio/bgm_Thunderstorm");

  WeatherUnit::setCurrenyWeather(WeatherType_cloudy, 60);
  EXPECT_FALSE(AudioManager::m_weatherPlayer->isPlaying());
  EXPECT_EQ(WeatherMusic::playing(), "");
}

}  // namespace
