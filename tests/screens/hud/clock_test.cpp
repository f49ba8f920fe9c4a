// The HUD's clock, day and weather icon: redrawn every five seconds by a counter of the game
// clock and on every weather change, the night icon kept at night; and neither the counter nor
// the weather calls a HUD that is gone.
#include <gtest/gtest.h>

#include "framework/clock/time_unit.hpp"
#include "framework/ui/ui_manager.hpp"
#include "tests/screens/hud/hud_fixture.hpp"
#include "engine/core/game_object.hpp"
#include "world/weather/weather_manager.hpp"
#include "world/weather/weather_unit.hpp"

namespace hud_test {
namespace {

class ClockTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    WeatherUnit::m_weatherChangeResults.clear();
    WeatherUnit::m_curWeather = WeatherType_sunday;
  }
  void TearDown() override {
    WeatherUnit::m_weatherChangeResults.clear();
    HudFixture::TearDown();
  }
  void changeWeather(WeatherType wt) { WeatherUnit::setCurrenyWeather(wt, 100); }
  std::string time() { return hud->m_timeText->text(); }
  const std::string& icon() { return hud->m_weatherImg->sprite(); }
};

TEST_F(ClockTest, TheClockReadsLikeAWatchAndRedrawsEveryFiveSeconds) {
  TimeUnit::GameTime.AllTime = 12 * 3600 + 30 * 60;
  openHud();
  EXPECT_EQ(time(), "12:30 PM");
  EXPECT_EQ(hud->m_dayText->text(), "DAY : 1");
  TimeUnit::s_Instance()->PauseGameTime();  // the redraw runs on frame time, paused or not
  TimeUnit::GameTime.AllTime = 13 * 3600 + 5 * 60;
  step(4.8f);
  EXPECT_EQ(time(), "12:30 PM");
  step(0.3f);
  EXPECT_EQ(time(), "1:05 PM");
}

TEST_F(ClockTest, TheWeatherIconByDayAndTheNightIconAtNight) {
  TimeUnit::GameTime.AllTime = 10 * 3600;
  auto* picture = engine::createGameObject("weather")->addComponent<WeatherManager>();
  openHud();
  EXPECT_EQ(icon(), "ui/common/weather/battle_time_2");
  changeWeather(WeatherType_rain);
  EXPECT_EQ(icon(), "ui/common/weather/battle_time_5");
  EXPECT_EQ(picture->m_nextWeatherName, "ran_");
  TimeUnit::GameTime.AllTime = 20 * 3600;
  step(5.1f);
  EXPECT_EQ(icon(), "ui/common/weather/battle_time_3");
  changeWeather(WeatherType_fog);  // the effect changes, the night icon stays
  EXPECT_EQ(icon(), "ui/common/weather/battle_time_3");
  EXPECT_EQ(picture->m_nextWeatherName, "fog_");
  TimeUnit::GameTime.AllTime = 30 * 3600;  // morning of the next day: the moon goes down
  step(5.1f);
  EXPECT_EQ(icon(), "ui/common/weather/battle_time_2");
  // Rain that ends takes its picture with it: clear skies and dusk show none.
  for (WeatherType clear : {WeatherType_sunday, WeatherType_cloudy, WeatherType_dusk}) {
    changeWeather(WeatherType_rain);
    changeWeather(clear);
    EXPECT_EQ(picture->m_nextWeatherName, "") << clear;
  }
}

TEST_F(ClockTest, AClosedHudIsCalledByNeitherTheClockNorTheWeather) {
  openHud();
  ASSERT_EQ(WeatherUnit::m_weatherChangeResults.size(), 1u);
  const size_t counters = TimeUnit::s_Instance()->timeCountSize();
  vorn::UI::UIManager::loadView(vorn::UI::ui_view_mian, nullptr);  // leaves play: the HUD goes
  frames(2);
  frames(1);
  EXPECT_TRUE(WeatherUnit::m_weatherChangeResults.empty() || !WeatherUnit::m_weatherChangeResults.front().call);
  EXPECT_LT(TimeUnit::s_Instance()->timeCountSize(), counters);
  step(6);  // a redraw due now would reach a destroyed HUD
  changeWeather(WeatherType_rain);
}

}  // namespace
}  // namespace hud_test
