/*
 * Plays rewarded videos and interstitials through AdMediation without a real ad network and checks
 * which events come, in what order and on which frame. The fixture is both the listener and the
 * overlay, so showing, hiding and events all land in one list. Time moves only through frames(),
 * one second per update. Overlay calls are noted at once, while the ad events wait for an update,
 * so a game's handler does not run inside its own call to load or show.
 */
#include "engine/host/ad_mediation.hpp"

#include <gtest/gtest.h>

namespace engine::host {
namespace {

// Every event as "frame:name", so a case states what came and when.
class AdMediationTest : public ::testing::Test, public AdOverlay {
 protected:
  void SetUp() override {
    ads.setEvents({
        .rewardedVideoClosed = [this] { note("closed"); },
        .rewardedVideoUnavailable = [this] { note("unavailable"); },
        .rewardedVideoShowFailed = [this](const std::string&) { note("showFailed"); },
        .rewardedVideoRewarded = [this] { note("rewarded"); },
        .rewardedVideoClicked = [this] { note("clicked"); },
        .interstitialClicked = [this] { note("interstitialClicked"); },
        .interstitialClosed = [this] { note("interstitialClosed"); },
    });
    ads.setOverlay(this);
    // At one second per frame a show of 2.5 s ends in its third update.
    ads.setShowSeconds(2.5);
    ads.init("0a1b2c3d");
  }

  void show(AdKind) override { note("overlay+"); }
  void hide() override { note("overlay-"); }
  void note(const std::string& what) { events.push_back(std::to_string(frame) + ":" + what); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      // Counted before the update, so what the first update delivers is marked 1 and what happens
      // before it 0.
      ++frame;
      ads.update(1.0);
    }
  }

  AdMediation ads;
  std::vector<std::string> events;
  int frame = 0;
};

TEST_F(AdMediationTest, AVideoRunsItsCourseAndEndsAsItsOutcomeSays) {
  struct Case {
    VideoOutcome outcome;
    std::vector<std::string> expected;
  };
  // The late reward comes one frame after the close, so a game must not take the close as the last
  // word on the reward. A failed show puts up no overlay at all.
  const Case cases[] = {
      {VideoOutcome::Watched, {"0:overlay+", "3:overlay-", "3:rewarded", "3:closed"}},
      {VideoOutcome::WatchedRewardLate, {"0:overlay+", "3:overlay-", "3:closed", "4:rewarded"}},
      {VideoOutcome::ClosedEarly, {"0:overlay+", "3:overlay-", "3:closed"}},
      {VideoOutcome::ShowFailed, {"1:showFailed"}},
  };
  for (const auto& c : cases) {
    // The cases share one fixture, so each starts from a reset object with its handlers and
    // overlay set anew. The list is cleared after that, so nothing from the setup is compared.
    ads.reset();
    SetUp();
    events.clear();
    frame = 0;
    ads.setOutcome(c.outcome);
    ads.loadRewardedVideo();
    ASSERT_TRUE(ads.isRewardedVideoAvailable());
    ads.showRewardedVideo();
    // A loaded video is used up by the show, whatever its outcome.
    EXPECT_FALSE(ads.isRewardedVideoAvailable());
    // Runs past the last expected event at frame 4, so an extra or repeated one would be seen.
    frames(6);
    EXPECT_EQ(events, c.expected) << int(c.outcome);
    EXPECT_FALSE(ads.showing());
  }
}

TEST_F(AdMediationTest, ThePlayerCanClickOrCloseTheOverlayBeforeTheEnd) {
  ads.loadRewardedVideo();
  ads.showRewardedVideo();
  frames(1);
  EXPECT_DOUBLE_EQ(ads.remainingSeconds(), 1.5);
  // Both calls are made at frame 1. The overlay goes at once, but the click and the close are
  // delivered by the update of frame 2, and no reward comes.
  ads.clickShowing();
  ads.closeShowing();
  frames(5);
  EXPECT_EQ(events, (std::vector<std::string>{"0:overlay+", "1:overlay-", "2:clicked", "2:closed"}));
}

TEST_F(AdMediationTest, WithoutAVideoLoadsAreUnavailableAndShowsFailOnALaterFrame) {
  ads.setFill(false);
  ads.loadRewardedVideo();
  ads.showRewardedVideo();
  EXPECT_TRUE(events.empty());  // never inside the call
  frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"1:unavailable", "1:showFailed"}));
  EXPECT_FALSE(ads.isRewardedVideoAvailable());

  ads.loadRewardedVideo();  // still none: no second report, so "load on unavailable" cannot spin
  frames(1);
  EXPECT_EQ(events.size(), 2u);

  ads.setFill(true);
  // A load that succeeds counts at once, with no frame in between.
  ads.loadRewardedVideo();
  EXPECT_TRUE(ads.isRewardedVideoAvailable());
}

TEST_F(AdMediationTest, AHandlerMayLoadTheNextVideoWhileTheEventsAreDelivered) {
  AdMediationEvents handlers;
  // Calls back into ads from inside update(). The video loaded there must still be available once
  // the rest of the delivery, the close included, is done.
  handlers.rewardedVideoRewarded = [this] { ads.loadRewardedVideo(); };
  ads.setEvents(handlers);
  ads.loadRewardedVideo();
  ads.showRewardedVideo();
  frames(3);
  EXPECT_TRUE(ads.isRewardedVideoAvailable());
}

TEST_F(AdMediationTest, InterstitialsShowWhenLoadedAndReportClicksAndTheClose) {
  ads.showInterstitial();  // nothing loaded: nothing shown
  EXPECT_FALSE(ads.showing());
  ads.loadInterstitial();
  ads.showInterstitial();
  EXPECT_EQ(ads.showingKind(), AdKind::Interstitial);
  // The click is delivered at frame 1 and does not cut the show short: it still ends at frame 3.
  ads.clickShowing();
  frames(3);
  EXPECT_EQ(events, (std::vector<std::string>{"0:overlay+", "1:interstitialClicked", "3:overlay-", "3:interstitialClosed"}));
}

TEST_F(AdMediationTest, SettingsAreKept) {
  ads.setSetting("is_child_directed", "true");
  EXPECT_EQ(ads.setting("is_child_directed"), "true");
  // A setting that was not set reads as empty text.
  EXPECT_EQ(ads.setting("is_deviceid_optout"), "");
}

}  // namespace
}  // namespace engine::host
