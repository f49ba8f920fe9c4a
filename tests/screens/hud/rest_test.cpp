// The rest dialog: the hours on offer by power, the texts of a choice, the rest itself over
// midnight, and the save's toast at the end of the black message.
#include <gtest/gtest.h>

#include <fstream>

#include "framework/clock/time_unit.hpp"
#include "framework/core/global.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "screens/hud/rest/sleeping_view.hpp"
#include "tests/screens/hud/hud_fixture.hpp"

namespace hud_test {
namespace {

// An hour of rest costs 10 power and gives 8 HP in these tests. The powers used allow 3 hours at
// 95, 1 at 75 and 2 at 80; one hour more would leave 55, 55 and 50.
class RestTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    openHud();
    // Resting saves the game, so a save slot has to be chosen before a test rests.
    vorn::Global::mCurSavePath = vorn::Global::mSavePath[0];
  }
  // Power is set before the dialog loads, because the hours on offer are worked out from it.
  sleepingView* openRest(float power) {
    PlayerData::m_curPower = power;
    auto* view = dynamic_cast<sleepingView*>(vorn::UI::UIManager::LoadDialg(vorn::UI::ui_view_dialog_sleepView, nullptr));
    EXPECT_TRUE(view);
    frames(2);
    return view;
  }
  static std::string shown(const engine::Ref<engine::ui::Text>& text) { return std::string(text->text()); }
};

TEST_F(RestTest, PowerNinetyFiveOffersOneToThreeHoursAndPicksThree) {
  // The clock stands at 10:00, so the three hours picked at opening end at 1:00 PM.
  TimeUnit::GameTime.AllTime = 2 * TimeUnit::kSecondsPerDay + 10 * 3600;
  sleepingView* rest = openRest(95);
  EXPECT_EQ(rest->minTime, 1);
  EXPECT_EQ(rest->maxTime, 3);
  EXPECT_EQ(shown(rest->m_minTime), "1 Hours");
  EXPECT_EQ(shown(rest->m_maxTime), "3 Hours");
  EXPECT_EQ(shown(rest->m_seleTime), "3");
  EXPECT_EQ(shown(rest->m_costPower), "30");
  EXPECT_EQ(shown(rest->m_getHp), "24");
  EXPECT_EQ(shown(rest->m_endTime), "1:00 PM");
  // A step past either end changes nothing.
  rest->addtime(1);
  EXPECT_EQ(rest->m_curSeletTime, 3);
  // Three steps down from 3 give 2, then 1, and the third is refused at the minimum.
  for (int i = 0; i < 3; ++i) rest->addtime(-1);
  EXPECT_EQ(rest->m_curSeletTime, 1);
  EXPECT_EQ(shown(rest->m_costPower), "10");
  EXPECT_TRUE(TimeUnit::s_Instance()->isGameTimePaused());
}

TEST_F(RestTest, WithOneHourTheSliderRunsFreelyAndBelowOneOnlyCloses) {
  sleepingView* rest = openRest(75);
  // With a single hour on offer, a whole-number slider from 1 to 1 could not move. It runs from 0
  // in fractions instead, so half an hour shows 5 power and 4 HP.
  EXPECT_FALSE(rest->m_slider->wholeNumbers());
  EXPECT_EQ(rest->m_slider->minValue(), 0);
  EXPECT_EQ(rest->m_slider->value(), 1);
  rest->m_slider->setValue(0.5f);
  EXPECT_EQ(shown(rest->m_seleTime), "0.5");
  EXPECT_EQ(shown(rest->m_costPower), "5");
  EXPECT_EQ(shown(rest->m_getHp), "4");
  const int clock = TimeUnit::GameTime.AllTime;
  rest->sleep();
  frames(1);
  // Below one hour nothing is spent or gained, but closing must still let the game clock run
  // again.
  EXPECT_EQ(TimeUnit::GameTime.AllTime, clock);
  EXPECT_EQ(PlayerData::m_curPower, 75);
  EXPECT_EQ(vorn::UI::UIManager::GetCurrViewObj()->name(), "GameUI");
  EXPECT_FALSE(TimeUnit::s_Instance()->isGameTimePaused());
}

TEST_F(RestTest, TwoHoursFromElevenAtNightEndInTheNextDay) {
  // Four full days have passed and it is 11 PM. Days count from 1, so this is day 5, and two hours
  // later it is 1 AM on day 6.
  TimeUnit::GameTime.AllTime = 4 * TimeUnit::kSecondsPerDay + 23 * 3600;
  PlayerData::m_curHp = 100;
  // The flag is set beforehand so that the rest can be seen to clear it.
  PlayerData::m_isPiLao = true;
  sleepingView* rest = openRest(80);
  ASSERT_EQ(rest->m_curSeletTime, 2);
  EXPECT_EQ(TimeUnit::getSurviverDay(), 5);
  rest->sleep();
  // No frame runs between the rest and these checks: clock, HP (100 + 16) and power (80 - 20)
  // change within the call, before the black message ends.
  EXPECT_EQ(TimeUnit::getSurviverDay(), 6);
  EXPECT_EQ(TimeUnit::getHour(), 1);
  EXPECT_EQ(PlayerData::m_lastSleepNum, 2);
  EXPECT_EQ(PlayerData::m_lastSleepTime, TimeUnit::GameTime.AllTime);
  EXPECT_EQ(PlayerData::m_curHp, 116);
  EXPECT_EQ(PlayerData::m_curPower, 60);
  EXPECT_FALSE(PlayerData::m_isPiLao);
  EXPECT_TRUE(PlayerData::m_isHealth);
}

TEST_F(RestTest, TheBlackMessageEndsWithTheToastTheSaveEarned) {
  struct Case {
    const char* name;
    bool writable;
    const char* toast;
  };
  // The order matters: the first case uses the slot from SetUp, while the second replaces the save
  // path and does not put it back.
  for (const Case& c : {Case{"a slot that takes the file", true, "Progress saved!"},
                        Case{"a slot that cannot", false, "Save failed!"}}) {
    SCOPED_TRACE(c.name);
    if (!c.writable) {
      // A file where the slot's folder should be: nothing can be written into it.
      std::ofstream(data / "blocked") << "x";
      // The path now leads through a regular file, so no save file can be created below it.
      vorn::Global::mCurSavePath = (data / "blocked").string() + "/";
    }
    sleepingView* rest = openRest(120);
    rest->sleep();
    frames(1);
    EXPECT_EQ(vorn::UI::UIManager::GetCurrViewObj()->name(), "UI_blacktips");
    step(2.5f);
    EXPECT_EQ(vorn::UI::UIManager::GetCurrViewObj()->find("Panel/Text")->getComponent<engine::ui::Text>()->text(),
              "Resting...");
    // After 2.5 seconds the message is still up and the save's result must not show yet. By 3.7
    // seconds the message is gone and the toast is there.
    EXPECT_TRUE(toasts().empty() || toasts().back() != c.toast);
    step(1.2f);
    EXPECT_EQ(vorn::UI::UIManager::GetCurrViewObj()->name(), "GameUI");
    ASSERT_FALSE(toasts().empty());
    EXPECT_EQ(toasts().back(), c.toast);
    step(3);
  }
}

}  // namespace
}  // namespace hud_test
