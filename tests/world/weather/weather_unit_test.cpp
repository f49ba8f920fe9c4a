// The weather's model: the transition table, its timer on the game clock and its listeners.
#include "world/weather/weather_unit.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "framework/clock/time_unit.hpp"

namespace {

// WeatherUnit keeps its weather, listeners and timer in static members, so the fixture clears
// listeners and timer on both sides of a test. Its own listener notes the elapsed time and the
// weather at each telling.
class WeatherUnitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::setTimeScale(1);
    WeatherUnit::m_curWeather = WeatherType_none;
    WeatherUnit::m_weatherChangeResults.clear();
    WeatherUnit::m_currentTimeCounter.reset();
    clock = engine::createGameObject("timeObject")->addComponent<TimeUnit>();
    // Must come after the list is cleared. The callback captures the fixture, so it may not
    // outlive it; TearDown empties the list.
    WeatherUnit::addweatherChangeResults([this] { changes.push_back({elapsed, WeatherUnit::m_curWeather}); }, this);
  }
  void TearDown() override {
    // One test sets the scale to 0, and the scale is shared by the tests that follow.
    engine::Time::setTimeScale(1);
    WeatherUnit::m_weatherChangeResults.clear();
    WeatherUnit::m_currentTimeCounter.reset();
  }
  // Frames of dt seconds of frame time, counted from the test's start.
  void run(float seconds, float dt = 0.5f) {
    // The small margin keeps rounding in t from adding a frame, as thirty steps of 0.1 may add up
    // to slightly under 3.
    for (float t = 0; t < seconds - 1e-4f; t += dt) {
      // Advanced before the step, so a change is stamped with the time at the end of its frame.
      elapsed += dt;
      app.step(dt);
    }
  }

  engine::Application app{engine::AppConfig{.maxDeltaTime = 10}};
  TimeUnit* clock = nullptr;
  float elapsed = 0;
  std::vector<std::pair<float, WeatherType>> changes;
};

// The cases sit on both sides of the limits: from cloudy, 39 still gives sunday, 40 to 79 rain and
// 80 to 99 fog; from rain the limit is 70, from fog 60. For sunday and dusk the two ends, 0 and
// 99, are tried.
TEST(WeatherTable, EachDrawLandsOnTheRowItsChanceSays) {
  struct Case {
    WeatherType from;
    int r;
    WeatherType to;
  };
  const Case cases[] = {
      {WeatherType_sunday, 0, WeatherType_cloudy},  {WeatherType_sunday, 99, WeatherType_cloudy},
      {WeatherType_cloudy, 0, WeatherType_sunday},  {WeatherType_cloudy, 39, WeatherType_sunday},
      {WeatherType_cloudy, 40, WeatherType_rain},   {WeatherType_cloudy, 79, WeatherType_rain},
      {WeatherType_cloudy, 80, WeatherType_fog},    {WeatherType_cloudy, 99, WeatherType_fog},
      {WeatherType_rain, 69, WeatherType_cloudy},   {WeatherType_rain, 70, WeatherType_fog},
      {WeatherType_fog, 59, WeatherType_rain},      {WeatherType_fog, 60, WeatherType_cloudy},
      {WeatherType_dusk, 0, WeatherType_rain},      {WeatherType_dusk, 99, WeatherType_cloudy},
  };
  for (const Case& c : cases) {
    WeatherUnit::m_curWeather = c.from;
    // The call sets m_curWeather itself and returns how long the new weather lasts.
    EXPECT_EQ(WeatherUnit::changeWeather(WeatherUnit::changeAttrsOf(c.from), c.r), WeatherUnit::kRowLastTime);
    EXPECT_EQ(WeatherUnit::m_curWeather, c.to) << "from " << c.from << " with r = " << c.r;
  }
  // A weather without rows stays, with no duration of its own.
  for (WeatherType w : {WeatherType_none, static_cast<WeatherType>(1), WeatherType_max}) {
    WeatherUnit::m_curWeather = w;
    // The 0 means that no row was taken; whoever arms the timer must not use it as a wait, or the
    // weather would be told again each frame.
    EXPECT_EQ(WeatherUnit::changeWeather(WeatherUnit::changeAttrsOf(w), 50), 0);
    EXPECT_EQ(WeatherUnit::m_curWeather, w);
  }
}

TEST_F(WeatherUnitTest, ASeededRunIsCloudyAt25SecondsThenChangesByTheTableEvery30) {
  // A fixed seed makes the draws repeatable, so the check that all three ways out of the clouds
  // occur does not depend on luck.
  engine::random::seed(20240611);
  WeatherUnit::WeatherInit();
  EXPECT_EQ(WeatherUnit::getWeather(), WeatherType_sunday);
  EXPECT_TRUE(changes.empty());  // the first weather is not announced
  run(24.5f);
  EXPECT_TRUE(changes.empty());
  run(0.5f);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].second, WeatherType_cloudy);

  // One change per 29.5 s gives 200 more after the first. The third, for example, comes at 25 + 2
  // * 29.5 = 84 s.
  run(29.5f * 200);
  ASSERT_EQ(changes.size(), 201u);
  const std::map<WeatherType, std::set<WeatherType>> allowed = {
      {WeatherType_sunday, {WeatherType_cloudy}},
      {WeatherType_cloudy, {WeatherType_sunday, WeatherType_rain, WeatherType_fog}},
      {WeatherType_rain, {WeatherType_cloudy, WeatherType_fog}},
      {WeatherType_fog, {WeatherType_rain, WeatherType_cloudy}},
  };
  std::map<WeatherType, int> fromCloudy;
  WeatherType previous = WeatherType_sunday;
  for (size_t i = 0; i < changes.size(); ++i) {
    // A timer armed inside the clock's pass is also advanced in that frame: 30 s less one frame.
    EXPECT_FLOAT_EQ(changes[i].first, 25.0f + 29.5f * static_cast<float>(i)) << "change " << i;
    EXPECT_TRUE(allowed.at(previous).contains(changes[i].second)) << previous << " -> " << changes[i].second;
    if (previous == WeatherType_cloudy) ++fromCloudy[changes[i].second];
    previous = changes[i].second;
  }
  // Every way out of the clouds is taken in a run this long.
  EXPECT_EQ(fromCloudy.size(), 3u);
  // One weather counter at a time.
  EXPECT_EQ(clock->timeCountSize(), 1u);
}

TEST_F(WeatherUnitTest, InitAgainReplacesTheRunningTimerAndForcingAWeatherTellsAtOnce) {
  WeatherUnit::WeatherInit();
  run(20);
  WeatherUnit::WeatherInit();
  // The first timer was due 5 s after the second init. Silence for 24.5 s shows that it was
  // dropped and the full 25 s wait began again.
  run(24.5f);
  EXPECT_TRUE(changes.empty());
  run(0.5f);
  EXPECT_EQ(changes.size(), 1u);

  changes.clear();
  WeatherUnit::setCurrenyWeather(WeatherType_rain, 20);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].second, WeatherType_rain);
  // The 20 handed in comes out as 10 s of frame time: nothing at 9.5 s, the next change at 10 s.
  // It also takes the place of the longer wait armed by the change before.
  run(9.5f);
  EXPECT_EQ(changes.size(), 1u);
  run(0.5f);
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(WeatherUnitTest, AWeatherWithoutRowsOrANoughtDurationWaitsASecondNotAFrame) {
  WeatherUnit::setCurrenyWeather(WeatherType_none, 0);
  // Setting the weather tells the listeners at once; that entry is not part of the count.
  changes.clear();
  run(3, 0.1f);
  // Once a second, not thirty times.
  EXPECT_GE(changes.size(), 2u);
  // A range, because the steps of 0.1 s are not exact in floating point and a wait may end one
  // frame earlier or later.
  EXPECT_LE(changes.size(), 3u);
  for (const auto& c : changes) EXPECT_EQ(c.second, WeatherType_none);
}

TEST_F(WeatherUnitTest, TheTimerStandsStillWhileTheGameIsPausedButNotWhileTheClockIs) {
  WeatherUnit::WeatherInit();
  clock->PauseGameTime();  // the rest dialog: the weather still moves on
  engine::Time::setTimeScale(0);
  run(60);
  EXPECT_TRUE(changes.empty());
  engine::Time::setTimeScale(1);
  // The clock is still paused here, so a change after the usual 25 s shows that its pause does not
  // hold the timer. The 60 s at scale 0 took nothing off the wait.
  run(25);
  EXPECT_EQ(changes.size(), 1u);
}

TEST_F(WeatherUnitTest, AListenerTakenBackDuringTheTellingIsNotCalledAgainAndTheOthersAre) {
  int first = 0, second = 0;
  // The address of a local serves as owner key. This callback removes itself while the list is
  // being told, which must neither skip the listeners after it nor break the loop.
  WeatherUnit::addweatherChangeResults([&] {
    ++first;
    WeatherUnit::removeweatherChangeResults(&first);
  }, &first);
  WeatherUnit::addweatherChangeResults([&] { ++second; }, &second);
  WeatherUnit::addweatherChangeResults([&] { ++second; });  // no owner: stays for good
  WeatherUnit::removeweatherChangeResults(nullptr);
  WeatherUnit::setCurrenyWeather(WeatherType_fog, 60);
  WeatherUnit::setCurrenyWeather(WeatherType_rain, 60);
  EXPECT_EQ(first, 1);
  // Two listeners times two changes; the ownerless one counts too, so removing by nullptr did not
  // take it out.
  EXPECT_EQ(second, 4);
  EXPECT_EQ(changes.size(), 2u);
  // The fixture's, the one owned by second and the ownerless one are left. The last two refer to
  // locals of this test, so nothing may tell the listeners between its end and TearDown.
  EXPECT_EQ(WeatherUnit::m_weatherChangeResults.size(), 3u);
}

}  // namespace
