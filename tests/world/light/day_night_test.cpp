// Night and day by the game clock.
#include "world/light/day_night_control.hpp"

#include <gtest/gtest.h>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/world/camera.hpp"
#include "framework/clock/time_unit.hpp"
#include "world/light/dark_effect.hpp"
#include "world/light/light_manager.hpp"

namespace {

class DayNightTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Time::setTimeScale(1);
    LightManager::reset();
    clock = engine::createGameObject("timeObject")->addComponent<TimeUnit>();
    engine::GameObject* camera = engine::createGameObject("Main Camera");
    camera->addComponent<engine::Camera>();
    dark = camera->addComponent<DarkEffect>();
    dark->_darkColor.a = 0;
    LightManager::init();
  }
  void TearDown() override { LightManager::reset(); }

  // The clock to hh:mm, minus one clock step, so that the next second of play reaches it.
  void justBefore(int hour, int minute = 0) { TimeUnit::GameTime.AllTime = hour * 3600 + minute * 60 - 60; }
  void seconds(int n) {
    for (int i = 0; i < n; ++i) app.step(1.0f);
  }
  int alpha255() const { return static_cast<int>(dark->_darkColor.a * 255 + 0.5f); }
  DayNightControl* control() {
    auto* c = engine::createGameObject("dayNight")->addComponent<DayNightControl>();
    app.step(0);
    return c;
  }

  engine::Application app{engine::AppConfig{.maxDeltaTime = 10}};
  TimeUnit* clock = nullptr;
  DarkEffect* dark = nullptr;
};

TEST_F(DayNightTest, TheNightFadesInFromSixInTheEvening) {
  justBefore(18);
  control();
  seconds(1);  // 18:00: the fade begins this frame
  seconds(49);
  EXPECT_EQ(alpha255(), 95);
  seconds(50);
  EXPECT_EQ(alpha255(), 190);
  seconds(30);
  EXPECT_EQ(alpha255(), 190);
}

TEST_F(DayNightTest, TheMorningFadesItOutFromSixAndALoadInDaytimeClearsItAtOnce) {
  justBefore(6);
  control();
  dark->_darkColor.a = 190.0f / 255;
  seconds(1);
  seconds(49);
  EXPECT_EQ(alpha255(), 95);
  seconds(50);
  EXPECT_EQ(alpha255(), 0);

  dark->_darkColor.a = 0.5f;
  TimeUnit::GameTime.AllTime = 10 * 3600;
  TimeUnit::init();  // a new game at 05:50: night, left as it is
  EXPECT_FLOAT_EQ(dark->_darkColor.a, 0.5f);
  TimeUnit::setGameTime(9 * 3600);  // a load in the morning
  EXPECT_EQ(alpha255(), 0);
}

TEST_F(DayNightTest, StartingInDaytimeClearsTheDarkAndSetsTheNightStrength) {
  dark->_darkColor.a = 0.9f;
  TimeUnit::GameTime.AllTime = 14 * 3600;
  DayNightControl* c = engine::createGameObject("dayNight")->addComponent<DayNightControl>();
  c->NightAlpha = 150;
  app.step(0);
  EXPECT_EQ(alpha255(), 0);
  EXPECT_FLOAT_EQ(LightManager::mDarkAlpha, 150);
}

TEST_F(DayNightTest, AControlDestroyedWithItsMapIsNotCalledAgain) {
  justBefore(18);
  DayNightControl* first = control();
  engine::destroy(first->gameObject());
  app.step(0);
  control();  // the next visit's
  seconds(50);
  // One fade, not two running into each other.
  EXPECT_EQ(alpha255(), 95);
  TimeUnit::init();  // the destroyed one's time-start listener is gone too
}

TEST_F(DayNightTest, TheFadeStandsStillWhileTheGameIsPaused) {
  justBefore(18);
  control();
  seconds(20);
  engine::Time::setTimeScale(0);
  seconds(100);
  engine::Time::setTimeScale(1);
  EXPECT_EQ(alpha255(), static_cast<int>(0.2f * 190 + 0.5f));
}

}  // namespace
