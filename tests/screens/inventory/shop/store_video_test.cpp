// The main shop's free coins: what each end of a video pays, the daily limit, one request at a
// time, the cool-down's countdown and a shop closed while its video has not reported.
#include <gtest/gtest.h>

#include "engine/host/ad_mediation.hpp"
#include "framework/services/ads_script.hpp"
#include "player/local_clock.hpp"
#include "player/player_data.hpp"
#include "tests/screens/inventory/shop/store_fixture.hpp"

using engine::host::adMediation;
using engine::host::VideoOutcome;
using vorn::Common::culture::DateTime;

namespace shop_test {
namespace {

// Starts its tests on the free-coin tab, with the shop open and no video asked for.
class FreeCoins : public StoreFixture {
 protected:
  void SetUp() override {
    // Must come first: open() needs the view stack and the tables that the base sets up.
    StoreFixture::SetUp();
    open();
    shop->m_button_freeCoin->onClick.invoke();
  }
  // Long enough for a video of one second, its late reward and the wait for one.
  void videoRuns() { seconds(static_cast<float>(AdsScript::kRewardGraceSeconds) + 2); }
};

TEST_F(FreeCoins, OnlyAWatchedVideoPaysFiveCoins) {
  struct Case {
    const char* name;
    VideoOutcome outcome;
    bool fill;
    int paid;
    const char* toast;
  };
  // A reward may come before or after the video closes and pays the same. A closed, failed or
  // missing video pays nothing and leaves the day's count alone.
  const Case cases[] = {
      {"watched", VideoOutcome::Watched, true, 5, "Get five coins!"},
      {"reward after the close", VideoOutcome::WatchedRewardLate, true, 5, "Get five coins!"},
      {"closed early", VideoOutcome::ClosedEarly, true, 0, "Failed!"},
      {"show failed", VideoOutcome::ShowFailed, true, 0, "Failed!"},
      {"no video to show", VideoOutcome::Watched, false, 0, "Failed!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Gold and count are put back so that a case does not build on the one before, and the daily
    // limit is not reached halfway down the table.
    PlayerData::Gold(100);
    PlayerData::m_watchNum = 0;
    // The network is started anew for the case: its length, outcome and fill are set between
    // reset() and init(), before a video is asked for.
    adMediation().reset();
    adMediation().setShowSeconds(1);
    adMediation().setOutcome(c.outcome);
    adMediation().setFill(c.fill);
    adMediation().init("0a1b2c3d");
    AdsScript::initAds();
    shop->watch();
    // Ends as soon as the request does, and after ten seconds at the latest, so a request that
    // never reports fails the check below and does not hang the test.
    for (int i = 0; i < 100 && shop->watching(); ++i) app.step(0.1f);
    EXPECT_EQ(PlayerData::Gold(), 100 + c.paid);
    EXPECT_EQ(PlayerData::m_watchNum, c.paid > 0 ? 1 : 0);
    ASSERT_FALSE(toasts().empty());
    // Toasts of earlier cases may still be on the canvas, so the last one is compared.
    EXPECT_EQ(toasts().back(), c.toast);
    EXPECT_FALSE(shop->watching());
    EXPECT_TRUE(AdsScript::mVideoCallback.empty());
  }
}

TEST_F(FreeCoins, TheSixthVideoOfADayIsRefused) {
  // Five paid videos are the day's limit. The press is refused before the network is asked, so no
  // video shows.
  PlayerData::m_watchNum = 5;
  shop->watch();
  EXPECT_FALSE(shop->watching());
  EXPECT_FALSE(adMediation().showing());
  EXPECT_EQ(toasts(), std::vector<std::string>{"Daily limit reached!"});
}

TEST_F(FreeCoins, ASecondPressWhileTheVideoPlaysAsksForNothing) {
  PlayerData::Gold(0);
  shop->watch();
  shop->watch();
  // One waiting callback means one request: the pay is 5, where two would give 10.
  EXPECT_EQ(AdsScript::mVideoCallback.size(), 1u);
  videoRuns();
  EXPECT_EQ(PlayerData::Gold(), 5);
}

TEST_F(FreeCoins, TheCountdownRunsAMinuteFromTheRewardThenTheButtonComesBack) {
  // The clock stands still while the video runs, so the reward is stamped 10:00:00 however many
  // steps it takes.
  local_clock::fix(DateTime{2026, 3, 5, 10, 0, 0});
  shop->watch();
  videoRuns();
  struct Step {
    DateTime now;
    bool counting;
    const char* shown;
  };
  // The minute counts down from the reward: at 10:00:25 there are 35 seconds left, and at exactly
  // 10:01:00 the count is over, not at a last "00:00:00".
  const Step steps[] = {
      {{2026, 3, 5, 10, 0, 0}, true, "00:01:00"},
      {{2026, 3, 5, 10, 0, 25}, true, "00:00:35"},
      {{2026, 3, 5, 10, 0, 59}, true, "00:00:01"},
      {{2026, 3, 5, 10, 1, 0}, false, ""},
  };
  for (const Step& s : steps) {
    local_clock::fix(s.now);
    // The view needs a frame to read the new time and swap the two buttons.
    frames(1);
    EXPECT_EQ(active("Panel/bg/btn_time"), s.counting) << s.shown;
    EXPECT_EQ(active("Panel/bg/btn_ad"), !s.counting) << s.shown;
    if (s.counting) {
      EXPECT_EQ(text("Panel/bg/btn_time/Text"), s.shown);
    }
  }
}

TEST_F(FreeCoins, AShopClosedWhileItsVideoWaitsForTheRewardIsNotCalled) {
  PlayerData::Gold(0);
  // Closed early, the video brings no reward, so the callback stays in the service's list for its
  // whole waiting time.
  adMediation().setOutcome(VideoOutcome::ClosedEarly);
  shop->watch();
  while (adMediation().showing()) app.step(0.1f);
  // The video has closed; the ad service waits a while for a reward that may still come.
  EXPECT_EQ(AdsScript::mVideoCallback.size(), 1u);
  // Closing the shop must take its callback out of the list; otherwise the service would call a
  // view that is gone once the wait ends. videoRuns() below steps past that moment.
  shop->Exit();
  frames(1);
  EXPECT_TRUE(AdsScript::mVideoCallback.empty());
  videoRuns();
  EXPECT_EQ(PlayerData::Gold(), 0);
  EXPECT_EQ(PlayerData::m_watchNum, 0);
}

}  // namespace
}  // namespace shop_test
