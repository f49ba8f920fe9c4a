/*
 * Runs the TimeUnit clock inside an Application, frame by frame, and checks the game time, its
 * listeners, the registered counters and the clock texts. A second of frame time is one clock step
 * of 60 game seconds, starting from 21000, which is 05:50. GameTime is static and shared by all
 * tests here, so the fixture sets it again before each test, while the text tests write it
 * directly and need no Application. Counters are handed to the clock, which starts them and
 * updates them once a frame per registration.
 */
#include "framework/clock/time_unit.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/application.hpp"
#include "engine/core/time.hpp"
#include "framework/services/binary_file_reader.hpp"

namespace {

class TimeUnitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The time scale and the game time are static and keep what an earlier test left in them, so
    // both are set before the clock is made.
    engine::Time::setTimeScale(1);
    TimeUnit::GameTime.AllTime = TimeUnit::kNewGameTime;
    clock = engine::createGameObject("timeObject")->addComponent<TimeUnit>();
  }
  void TearDown() override { engine::Time::setTimeScale(1); }
  // One second of frame time per frame: one clock step each.
  void seconds(int n) {
    for (int i = 0; i < n; ++i) app.step(1.0f);
  }

  // The limit of 10 leaves room for the frames of 1 and 2.5 seconds that the tests step.
  engine::Application app{engine::AppConfig{.maxDeltaTime = 10}};
  TimeUnit* clock = nullptr;
};

TEST_F(TimeUnitTest, HourlyListenersRunWhenTheHourChanges) {
  int hours = 0;
  // Owner and number identify a listener, not its function. That is why the same pair is not added
  // again below, and why the removal further down can pass an empty function.
  clock->addHourEvent(TimeUnit::timeEvent::of(this, 1, [&] { ++hours; }));
  clock->addHourEvent(TimeUnit::timeEvent::of(this, 1, [&] { ++hours; }));  // listed once only
  seconds(9);  // 21540: 05:59
  EXPECT_EQ(hours, 0);
  seconds(1);  // 21600: 06:00
  EXPECT_EQ(hours, 1);
  // 59 steps lead from 21600 to 25140, which is 06:59; the next one reaches 07:00.
  seconds(59);
  EXPECT_EQ(hours, 1);
  seconds(1);
  EXPECT_EQ(hours, 2);
  clock->removeHourEvent(TimeUnit::timeEvent::of(this, 1, {}));
  // Another hour goes by, past 08:00, and the count must stay.
  seconds(60);
  EXPECT_EQ(hours, 2);
}

TEST_F(TimeUnitTest, ATimeOfDayListenerRunsEachDayAtItsSecond) {
  int evenings = 0;
  auto listener = TimeUnit::timeEvent::of(this, 2, [&] { ++evenings; });
  clock->addPerDayEvents(64800, listener);
  // One step short of 18:00, so that the next step lands exactly on second 64800 of the day.
  TimeUnit::GameTime.AllTime = 64800 - 60;
  seconds(1);
  EXPECT_EQ(evenings, 1);
  EXPECT_EQ(TimeUnit::getShowTime(), "18:00 PM");
  // From 64800 this skips to one step before 18:00 on the next day; the step then reaches 86400 +
  // 64800.
  TimeUnit::GameTime.AllTime += TimeUnit::kSecondsPerDay - 60;
  seconds(1);
  EXPECT_EQ(evenings, 2);
  clock->removePerDayEvents(64800, listener);
  TimeUnit::GameTime.AllTime += TimeUnit::kSecondsPerDay - 60;
  seconds(1);
  EXPECT_EQ(evenings, 2);
}

TEST_F(TimeUnitTest, AddTimeJumpsWithoutCallingListeners) {
  int hours = 0;
  clock->addHourEvent(TimeUnit::timeEvent::of(this, 1, [&] { ++hours; }));
  // 21000 + 7200 is 28200, or 07:50. The jump passes 06:00 and 07:00 and still calls no hourly
  // listener.
  TimeUnit::addTime(7200);
  EXPECT_EQ(TimeUnit::getShowTime(), "07:50 AM");
  EXPECT_EQ(hours, 0);
}

TEST_F(TimeUnitTest, ALongFrameDelaysStepsInsteadOfLosingThem) {
  // The frame brings 2.5 s and one step uses 1 of them. The next frame, though it has no time of
  // its own, uses another and leaves 0.5, and the last 0.5 s frame fills that up to a third step.
  app.step(2.5f);
  EXPECT_EQ(TimeUnit::GameTime.AllTime, 21060);  // one step a frame at most
  app.step(0);
  EXPECT_EQ(TimeUnit::GameTime.AllTime, 21120);
  app.step(0);
  EXPECT_EQ(TimeUnit::GameTime.AllTime, 21120);  // 0.5 s left over
  app.step(0.5f);
  EXPECT_EQ(TimeUnit::GameTime.AllTime, 21180);
}

TEST_F(TimeUnitTest, APausedClockStillAdvancesCounters) {
  auto tc = std::make_shared<TimeCounter>(3);
  int ends = 0;
  tc->mEndCallBack.add([&](TimeCounter&) { ++ends; });
  clock->addTimeCount(tc);
  // Pausing holds back the game time alone: the 3 second counter still ends after three frames.
  clock->PauseGameTime();
  seconds(3);
  EXPECT_EQ(TimeUnit::GameTime.AllTime, TimeUnit::kNewGameTime);
  EXPECT_EQ(ends, 1);
  clock->resumeGameTime();
  seconds(1);
  EXPECT_EQ(TimeUnit::GameTime.AllTime, TimeUnit::kNewGameTime + 60);
}

TEST_F(TimeUnitTest, WithTheTimeScaleAtZeroNothingAdvances) {
  auto tc = std::make_shared<TimeCounter>(1);
  clock->addTimeCount(tc);
  engine::Time::setTimeScale(0);
  seconds(5);
  EXPECT_EQ(TimeUnit::GameTime.AllTime, TimeUnit::kNewGameTime);
  EXPECT_FLOAT_EQ(tc->mTime, 0);
  // Start by itself leaves a counter in its start state; it takes an update, even one of no time,
  // to get to run.
  EXPECT_EQ(tc->getState(), TimeCounter::Time_State_run);
}

TEST_F(TimeUnitTest, AFinishedCounterLeavesAtTheEndOfItsFrame) {
  auto once = std::make_shared<TimeCounter>(1);
  auto looping = std::make_shared<TimeCounter>(1);
  looping->Loop(true);
  int loopingStarts = 0;
  looping->mStartCallback.add([&] { ++loopingStarts; });
  bool seenDuringFrame = false;
  // A counter added by a callback during the pass runs in that same pass.
  auto late = std::make_shared<TimeCounter>(0);
  // Runs inside the clock's pass over its counters. The finished counter must still be listed at
  // this moment, and adding another one here must not disturb the pass.
  once->mEndCallBack.add([&](TimeCounter&) {
    seenDuringFrame = clock->hasTimeCount(once);
    clock->addTimeCount(late);
  });
  clock->addTimeCount(once);
  clock->addTimeCount(looping);
  seconds(1);
  EXPECT_TRUE(seenDuringFrame);
  EXPECT_FALSE(clock->hasTimeCount(once));
  EXPECT_FALSE(clock->hasTimeCount(late));
  // With a duration of 0 it ends in its first update, so being at the end after a single frame
  // shows it was updated in the pass that added it.
  EXPECT_EQ(late->getState(), TimeCounter::Time_State_end);
  EXPECT_TRUE(clock->hasTimeCount(looping));
  // The finished loop is back in its start state, but its start listeners wait for the next
  // update, which makes the count 2 a frame later.
  EXPECT_EQ(loopingStarts, 1);
  seconds(1);
  EXPECT_EQ(loopingStarts, 2);
}

// Unlike hourly listeners, counters are not checked for repeats: two entries of one counter each
// add the frame's second, so its time is 2 after one frame.
TEST_F(TimeUnitTest, ACounterRegisteredTwiceRunsTwicePerFrame) {
  auto tc = std::make_shared<TimeCounter>(10);
  clock->addTimeCount(tc);
  clock->addTimeCount(tc);
  seconds(1);
  EXPECT_FLOAT_EQ(tc->mTime, 2);
  EXPECT_EQ(clock->timeCountSize(), 2u);
}

TEST_F(TimeUnitTest, ARemovedCounterRunsUntilTheEndOfTheFrame) {
  auto tc = std::make_shared<TimeCounter>(10);
  clock->addTimeCount(tc);
  // Removal is put off to the end of the frame, so the counter is still listed and gets one more
  // update.
  clock->removeTimeCount(tc);
  EXPECT_TRUE(clock->hasTimeCount(tc));
  seconds(1);
  EXPECT_FLOAT_EQ(tc->mTime, 1);
  EXPECT_FALSE(clock->hasTimeCount(tc));
}

TEST_F(TimeUnitTest, SettingTheClockTellsTheTimeStartListeners) {
  int told = 0;
  clock->addTimeStartListener([&] { ++told; });
  // Any value other than 21000 will do, so that the reset by init can be seen.
  TimeUnit::GameTime.AllTime = 5;
  TimeUnit::init();
  EXPECT_EQ(TimeUnit::GameTime.AllTime, 21000);
  // Four bytes with the lowest first: 0x0001E240 is 123456.
  BinaryFileReader reader({0x40, 0xE2, 0x01, 0x00});
  TimeUnit::loadFromFile(reader);
  EXPECT_EQ(TimeUnit::GameTime.AllTime, 123456);
  // One call came from init and one from loadFromFile.
  EXPECT_EQ(told, 2);
}

TEST_F(TimeUnitTest, ATimeStartListenerTakenBackIsNotToldAgain) {
  int kept = 0, taken = 0;
  clock->addTimeStartListener([&] { ++kept; });
  // The token returned on adding is what names the listener on removal, as a plain function can't
  // be compared.
  const int token = clock->addTimeStartListener([&] { ++taken; });
  TimeUnit::init();
  clock->removeTimeStartListener(token);
  TimeUnit::init();
  EXPECT_EQ(kept, 2);
  EXPECT_EQ(taken, 1);
}

TEST_F(TimeUnitTest, TheClockObjectSurvivesASceneChangeAndStaysSingle) {
  auto* second = engine::createGameObject("timeObject2");
  second->addComponent<TimeUnit>();
  app.scene().clear();
  // Runs a frame without adding time. The first clock's object outlives the cleared scene and the
  // second one's does not.
  app.step(0);
  EXPECT_EQ(TimeUnit::s_Instance(), clock);
  EXPECT_NE(app.scene().find("timeObject"), nullptr);
  EXPECT_EQ(app.scene().find("timeObject2"), nullptr);
}

// A second clock turned away when it wakes must not step the shared game time in the frame
// before it goes: one second of play is 60 game seconds, not 120.
TEST_F(TimeUnitTest, ARejectedSecondClockDoesNotStepTheTime) {
  app.step(1.0f);  // the first clock has started
  engine::createGameObject("timeObject2")->addComponent<TimeUnit>();
  // Read after the second clock is added, so the difference covers exactly the one frame in which
  // both exist.
  const int before = TimeUnit::GameTime.AllTime;
  seconds(1);
  EXPECT_EQ(TimeUnit::GameTime.AllTime, before + TimeUnit::kSecondsPerStep);
  EXPECT_EQ(TimeUnit::s_Instance(), clock);
}

TEST(TimeUnitTexts, ClockTextsAndDerivedValues) {
  struct Case {
    int allTime;
    std::string text;
    int hour;
    bool am;
    int day;
  };
  // The text and getIsAm follow different rules. getIsAm is true from 06:00 up to 18:00, while the
  // text still reads AM at 05:50 and at 12:30. Days count from 1: three full days plus 22:40 is
  // day 4.
  const Case cases[] = {
      {0, "00:00 AM", 0, false, 1},
      {15 * 60, "00:15 AM", 0, false, 1},
      {21000, "05:50 AM", 5, false, 1},
      {21600, "06:00 AM", 6, true, 1},
      {9 * 3600 + 300, "09:05 AM", 9, true, 1},
      {12 * 3600 + 1800, "12:30 AM", 12, true, 1},
      {14 * 3600 + 300, "14:05 PM", 14, true, 1},
      {17 * 3600 + 3540, "17:59 PM", 17, true, 1},
      {18 * 3600, "18:00 PM", 18, false, 1},
      {86399, "23:59 PM", 23, false, 1},
      {86400, "00:00 AM", 0, false, 2},
      {3 * 86400 + 22 * 3600 + 2400, "22:40 PM", 22, false, 4},
  };
  for (const auto& c : cases) {
    TimeUnit::GameTime.AllTime = c.allTime;
    EXPECT_EQ(TimeUnit::getShowTime(), c.text) << c.allTime;
    EXPECT_EQ(TimeUnit::getHour(), c.hour) << c.allTime;
    EXPECT_EQ(TimeUnit::getIsAm(), c.am) << c.allTime;
    EXPECT_EQ(TimeUnit::getSurviverDay(), c.day) << c.allTime;
  }
}

TEST(TimeUnitTexts, ThePlayersClockIsATwelveHourClock) {
  struct Case {
    int allTime;
    int addNum;
    std::string text;
  };
  // Hour 0 and hour 12 both show as 12, and the hour has no leading zero. The second argument adds
  // hours: 22:40 plus 3 is 25:40, which wraps to 1:40 AM, and 10:00 plus 4 turns to PM.
  const Case cases[] = {
      {0, 0, "12:00 AM"},
      {15 * 60, 0, "12:15 AM"},
      {21000, 0, "5:50 AM"},
      {11 * 3600 + 3540, 0, "11:59 AM"},
      {12 * 3600 + 1800, 0, "12:30 PM"},
      {13 * 3600 + 300, 0, "1:05 PM"},
      {23 * 3600 + 3540, 0, "11:59 PM"},
      {22 * 3600 + 2400, 3, "1:40 AM"},
      {10 * 3600, 4, "2:00 PM"},
  };
  for (const auto& c : cases) {
    TimeUnit::GameTime.AllTime = c.allTime;
    EXPECT_EQ(TimeUnit::getClockForPlayer(c.addNum), c.text) << c.allTime << " + " << c.addNum;
  }
}

TEST(TimeUnitTexts, PreviewTextsWrapOncePastMidnight) {
  struct Case {
    int allTime;
    int addNum;
    std::string text;
  };
  // Hours past 23 lose 24 and the minutes stay: 22:40 plus 3 gives 01:40, and 23:00 plus 1 gives
  // 00:00. AM or PM is chosen from the wrapped hour.
  const Case cases[] = {
      {22 * 3600 + 2400, 3, "01:40 AM"},
      {9 * 3600 + 300, 0, "09:05 AM"},
      {10 * 3600, 4, "14:00 PM"},
      {23 * 3600, 1, "00:00 AM"},
  };
  for (const auto& c : cases) {
    TimeUnit::GameTime.AllTime = c.allTime;
    EXPECT_EQ(TimeUnit::getShowTime(c.addNum), c.text) << c.allTime << " + " << c.addNum;
  }
}

}  // namespace

namespace {

TEST(TimeUnitObject, TheStartUpClockObjectIsPausedAndNamed) {
  engine::Application app;
  TimeUnit::GameTime.AllTime = 0;
  TimeUnit* clock = TimeUnit::createTimeObject();
  EXPECT_EQ(clock->gameObject()->name(), "timeObject");
  // The clock comes up paused, so game time waits until resumeGameTime is called.
  EXPECT_TRUE(clock->isGameTimePaused());
  app.step(0.05f);
  EXPECT_EQ(TimeUnit::s_Instance(), clock);
}

}  // namespace
