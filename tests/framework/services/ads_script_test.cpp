/*
 * Drives the rewarded video and interstitial flow against the simulated mediation, frame by frame.
 * A request shows a loaded ad and mutes the sound; the outcome then reaches mVideoCallback as one
 * report, at once on failure or after a wait for the reward when the video closes without it.
 * Shows and clicks are counted per network and stored as the adsLimit text. The configuration test
 * works on the parser alone. Mediation and ad state are global, so both are reset around the
 * tests.
 */
#include "framework/services/ads_script.hpp"

#include <gtest/gtest.h>

#include "engine/audio/null_mixer.hpp"
#include "engine/core/application.hpp"
#include "engine/host/ad_mediation.hpp"
#include "framework/services/audio_manager.hpp"
#include "tests/framework/services/test_support.hpp"

namespace {

using engine::host::adMediation;
using engine::host::VideoOutcome;

class AdsScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    adMediation().reset();
    adMediation().setShowSeconds(0.5);
    adMediation().init("0a1b2c3d");
    AdsScript::reset();
    AdsScript::initAds();
    camera = engine::createGameObject("camera")->addComponent<engine::AudioSource>();
    AudioManager::m_defaultPlayer = camera;
    listener = AdsScript::mVideoCallback.add([this](bool watched, const std::string& network) {
      reports.push_back(watched);
      networks.push_back(network);
    });
  }
  // The player pointer is cleared first, because the source it points to belongs to the
  // application that is about to go.
  void TearDown() override {
    AudioManager::m_defaultPlayer = nullptr;
    AdsScript::reset();
    adMediation().reset();
  }
  void seconds(double s) {
    // Adding 0.5 rounds to the nearest step count. Plain truncation would lose a step where the
    // division lands just below a whole number, as 0.3 / 0.1 does.
    for (int i = 0; i < int(s / 0.1 + 0.5); ++i) app.step(0.1f);
  }

  // Declared before the application so that it is set up first and removed last.
  services_test::FreshDataDir dir;
  engine::Application app;
  engine::AudioSource* camera = nullptr;
  int listener = 0;
  std::vector<bool> reports;
  std::vector<std::string> networks;
};

TEST_F(AdsScriptTest, EveryAttemptIsReportedExactlyOnceWithItsOutcome) {
  struct Case {
    VideoOutcome outcome;
    bool watched;
    int shows;
  };
  const Case cases[] = {
      {VideoOutcome::Watched, true, 1},
      {VideoOutcome::WatchedRewardLate, true, 1},
      {VideoOutcome::ClosedEarly, false, 1},
      {VideoOutcome::ShowFailed, false, 0},
  };
  for (const auto& c : cases) {
    // Reports and counts start empty for each outcome; otherwise "exactly once" could not be told
    // from a leftover.
    reports.clear();
    AdsScript::mVideoShowNum.clear();
    adMediation().setOutcome(c.outcome);
    adMediation().loadRewardedVideo();
    AdsScript::RequestVideo("video");
    // Long enough for the 0.5 s video and the whole wait for a reward, so a second report would
    // have shown up by now. A show that failed is reported but not counted.
    seconds(AdsScript::kRewardGraceSeconds + 2);
    EXPECT_EQ(reports, std::vector<bool>{c.watched}) << int(c.outcome);
    EXPECT_EQ(AdsScript::getVideoShowNum(engine::host::AdMediation::kNetwork), c.shows) << int(c.outcome);
    EXPECT_FALSE(camera->mute()) << int(c.outcome);
    EXPECT_FALSE(AdsScript::m_hasVideo) << int(c.outcome);
  }
  EXPECT_EQ(networks.front(), engine::host::AdMediation::kNetwork);
}

TEST_F(AdsScriptTest, TheSoundsAreMutedWhileTheVideoShows) {
  adMediation().loadRewardedVideo();
  AdsScript::RequestVideo("video");
  // Muting happens inside the request, before any frame runs.
  EXPECT_TRUE(camera->mute());
  EXPECT_TRUE(AdsScript::m_hasVideo);
  EXPECT_FALSE(AdsScript::canplayVideo());
  seconds(1);
  EXPECT_FALSE(camera->mute());
}

TEST_F(AdsScriptTest, WithoutAVideoTheFailureComesBeforeRequestVideoReturns) {
  // The reset drops the fixture's setup, so mediation and AdsScript are both initialised again,
  // this time with no ad to fill the request.
  adMediation().reset();
  adMediation().setFill(false);
  adMediation().init("0a1b2c3d");
  AdsScript::initAds();
  AdsScript::RequestVideo("video");
  EXPECT_EQ(reports, std::vector<bool>{false});
  EXPECT_FALSE(camera->mute());
  // Frames run on to show that the failure already given is not repeated.
  seconds(1);
  EXPECT_EQ(reports, std::vector<bool>{false});
}

TEST_F(AdsScriptTest, AClosedVideoWaitsForItsRewardBeforeItCountsAsFailed) {
  adMediation().setOutcome(VideoOutcome::ClosedEarly);
  adMediation().loadRewardedVideo();
  AdsScript::RequestVideo("video");
  // The video lasts 0.5 s, so it has closed by now, but the wait has not run out.
  seconds(1);
  EXPECT_TRUE(reports.empty());  // closed, the reward may still come
  seconds(AdsScript::kRewardGraceSeconds);
  EXPECT_EQ(reports, std::vector<bool>{false});
}

TEST_F(AdsScriptTest, ARewardAfterTheWaitDoesNotCountAgain) {
  adMediation().setOutcome(VideoOutcome::WatchedRewardLate);
  adMediation().loadRewardedVideo();
  AdsScript::RequestVideo("video");
  seconds(0.5);  // the video closes in this frame; its reward comes in the next
  // Advances just the script's wait, not the mediation, so the wait ends before the reward can
  // arrive. The failure is reported here, and the late reward must not add a second report.
  AdsScript::update(AdsScript::kRewardGraceSeconds);
  EXPECT_EQ(reports, std::vector<bool>{false});
  seconds(0.5);
  EXPECT_EQ(reports, std::vector<bool>{false});
  EXPECT_TRUE(adMediation().isRewardedVideoAvailable());  // the reward still loads the next one
}

TEST_F(AdsScriptTest, CanPlayVideoDropsTheListenersWhenNoVideoShows) {
  // More than a query: answering true also empties the callback list. A caller therefore has to
  // add its listener after asking, not before.
  EXPECT_TRUE(AdsScript::canplayVideo());
  EXPECT_TRUE(AdsScript::mVideoCallback.empty());
  adMediation().loadRewardedVideo();
  AdsScript::RequestVideo("video");
  seconds(1);
  EXPECT_TRUE(reports.empty());  // nobody was listening any more
}

TEST_F(AdsScriptTest, AListenerThatRemovesItselfWhenToldIsToldOnce) {
  // The fixture's listener goes first so that the list can be empty at the end.
  AdsScript::mVideoCallback.remove(listener);
  int told = 0;
  int id = 0;
  // The id is captured by reference because add returns it only after the lambda has been built.
  // Removing during the call must not disturb the delivery in progress.
  id = AdsScript::mVideoCallback.add([&](bool, const std::string&) {
    ++told;
    AdsScript::mVideoCallback.remove(id);
  });
  adMediation().loadRewardedVideo();
  AdsScript::RequestVideo("video");
  seconds(1);
  AdsScript::RequestVideo("video");
  seconds(1);
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(AdsScript::mVideoCallback.empty());
}

TEST_F(AdsScriptTest, CountsAreStoredAsAdsLimitAfterEachChange) {
  adMediation().loadRewardedVideo();
  AdsScript::RequestVideo("video");
  adMediation().clickShowing();
  seconds(1);
  // Videos stand left of the bar and interstitials right. The text lists configured networks, so
  // both sides are empty although a show and a click were counted.
  EXPECT_EQ(engine::preferences::getString("adsLimit"), "|");  // no configured networks
  EXPECT_EQ(AdsScript::getVideoClickNum(engine::host::AdMediation::kNetwork), 1);

  AdsScript::ParserCustomConfig(0, "");
  adMediation().loadRewardedVideo();
  AdsScript::RequestVideo("video");
  seconds(1);
  // Each entry is network,shows-clicks. The 2-1 takes in the show and the click made before the
  // networks were configured, plus the second show.
  EXPECT_EQ(engine::preferences::getString("adsLimit"),
            "localads,2-1;partner_b,0-0;partner_c,0-0|localads,0-0;partner_b,0-0;partner_c,0-0");
  engine::preferences::reload();
  EXPECT_TRUE(engine::preferences::hasKey("adsLimit"));  // saved to disk

  AdsScript::clearAdsClickNum();
  EXPECT_FALSE(engine::preferences::hasKey("adsLimit"));
  // Clearing keeps an entry per network and sets it to zero.
  EXPECT_EQ(AdsScript::mVideoShowNum.size(), 3u);
  EXPECT_EQ(AdsScript::getVideoShowNum("localads"), 0);
}

TEST_F(AdsScriptTest, InterstitialsCountTheirClicksAndShows) {
  adMediation().loadInterstitial();
  AdsScript::RequestInterstitial();
  adMediation().clickShowing();
  seconds(4);
  EXPECT_EQ(AdsScript::getInsterstitalClickNum("localads"), 1);
  EXPECT_EQ(AdsScript::getInsterstitalShowNum("localads"), 1);
  EXPECT_EQ(AdsScript::getInsterstitalShowNum("partner_b"), 0);
}

TEST(AdsScriptConfig, NetworksAndLimitsComeFromTheConfigurationText) {
  struct Case {
    const char* text;
    std::vector<std::string> video, interstitial;
    std::vector<std::pair<std::string, int>> videoShow, videoClick, interstitialShow;
  };
  // Before the first colon come the video and interstitial networks, after the bar their
  // show-click limits in the same order: 5-7 gives a 5 shows and 7 clicks. A limit that is absent
  // or unreadable becomes 100000, and x-2 still keeps its 2. In the third case the empty part
  // after the colon leaves no video network.
  const Case cases[] = {
      {"a,b;c:1,1;1|5-7,8-9;3-4", {"a", "b"}, {"c"}, {{"a", 5}, {"b", 8}, {"x", 100000}}, {{"b", 9}}, {{"c", 3}}},
      {"a;c:1;1|null", {"a"}, {"c"}, {{"a", 100000}}, {}, {{"c", 100000}}},
      {"a;c:;1|1-1;2-2", {}, {"c"}, {}, {}, {{"c", 2}}},
      {"a,b;:1,1;|1-1,x-2;", {"a", "b"}, {}, {{"a", 1}, {"b", 100000}}, {{"b", 2}}, {}},
      {"garbage", {}, {}, {}, {}, {}},
  };
  for (const auto& c : cases) {
    // The lists and limits are static, so without this a case could pass on the values of the one
    // before.
    AdsScript::reset();
    AdsScript::ParserCustomConfig(1, c.text);
    EXPECT_EQ(AdsScript::mVedioList, c.video) << c.text;
    EXPECT_EQ(AdsScript::mInstlList, c.interstitial) << c.text;
    for (const auto& [network, limit] : c.videoShow) EXPECT_EQ(AdsScript::getLimitVideoShow(network), limit) << c.text;
    for (const auto& [network, limit] : c.videoClick) EXPECT_EQ(AdsScript::getLimitVideoClick(network), limit) << c.text;
    for (const auto& [network, limit] : c.interstitialShow)
      EXPECT_EQ(AdsScript::getLimitInsterstitalShow(network), limit) << c.text;
  }
  AdsScript::reset();
  // With state 0 the text is not parsed: the three built-in networks apply, and the limit checked
  // is 100000.
  AdsScript::ParserCustomConfig(0, "ignored when the state is not 1");
  EXPECT_EQ(AdsScript::mVedioList, (std::vector<std::string>{"localads", "partner_b", "partner_c"}));
  EXPECT_EQ(AdsScript::getLimitInsterstitalClick("partner_c"), 100000);
  AdsScript::reset();
}

}  // namespace
