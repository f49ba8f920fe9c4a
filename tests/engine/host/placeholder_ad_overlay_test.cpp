/*
 * Runs the placeholder ad overlay in a real scene and checks what the player sees and can touch.
 * Showing a video on the shared mediation object puts up an object named AdPlaceholder, frames of
 * the application count it down, and taps go through the input system to it. The mediation object
 * and the caption outlive a test, so both are put back afterwards.
 */
#include "engine/host/placeholder_ad_overlay.hpp"

#include <gtest/gtest.h>

#include "engine/core/application.hpp"
#include "engine/core/input.hpp"
#include "engine/host/host_service.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_service.hpp"

namespace engine::host {
namespace {

class PlaceholderAdOverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The mediation object is shared by all tests here, so a show or a handler left by another
    // must go first.
    adMediation().reset();
    app.service<ui::UiService>();
    app.service<HostService>();
    adMediation().setShowSeconds(3);
    adMediation().init("0a1b2c3d");
    adMediation().setEvents({
        .rewardedVideoClosed = [this] { events.push_back("closed"); },
        .rewardedVideoRewarded = [this] { events.push_back("rewarded"); },
        .rewardedVideoClicked = [this] { events.push_back("clicked"); },
    });
    adMediation().loadRewardedVideo();
  }
  void TearDown() override {
    // The handlers capture this fixture, so they must be dropped before it is destroyed.
    adMediation().reset();
    PlaceholderAdOverlay::setCaption(nullptr);
  }

  GameObject* overlay() { return app.scene().find("AdPlaceholder"); }
  // A tap at a screen point (y down from the top-left), a frame to press and one to release.
  void tap(Vec2 at) {
    input::pointerDown(0, at);
    app.step(0.1f);
    input::pointerUp(0, at);
    app.step(0.1f);
  }
  void seconds(float s) {
    // Adding 0.5 rounds to the nearest step: a product just below a whole number would otherwise
    // lose a frame.
    for (int i = 0; i < int(s * 10 + 0.5f); ++i) app.step(0.1f);
  }

  Application app;
  std::vector<std::string> events;
};

TEST_F(PlaceholderAdOverlayTest, CoversTheScreenCountsDownAndGoesWithTheShow) {
  adMediation().showRewardedVideo();
  ASSERT_NE(overlay(), nullptr);
  EXPECT_EQ(overlay()->getComponent<ui::Canvas>()->sortingOrder(), PlaceholderAdOverlay::kSortingOrder);
  seconds(0.5f);
  auto* line = overlay()->find("Screen/Line")->getComponent<ui::Text>();
  auto* bar = overlay()->find("Screen/Bar/Fill")->getComponent<ui::Image>();
  // Seconds are rounded up: 2.5 s left reads as 3, and after another second 1.5 s reads as 2.
  EXPECT_EQ(line->text(), "Your coins in 3 s");
  // The bar shows the share of time left, here 2.5 of 3. The tolerance is a little more than one
  // step, 0.1 / 3.
  EXPECT_NEAR(bar->fillAmount(), 2.5f / 3, 0.04f);
  seconds(1.0f);
  EXPECT_EQ(line->text(), "Your coins in 2 s");
  // 3.5 s in all, past the end of the 3 s show.
  seconds(2.0f);
  EXPECT_EQ(overlay(), nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"rewarded", "closed"}));
}

TEST_F(PlaceholderAdOverlayTest, TheGameGivesTheLineInThePlayersLanguage) {
  // The caption function gets the seconds already rounded up: after 0.1 s it is given 3, not 2.9.
  PlaceholderAdOverlay::setCaption([](AdKind kind, int left) {
    return (kind == AdKind::RewardedVideo ? std::to_string(left) + " 秒后获得金币" : std::string("?"));
  });
  adMediation().showRewardedVideo();
  seconds(0.1f);
  EXPECT_EQ(overlay()->find("Screen/Line")->getComponent<ui::Text>()->text(), "3 秒后获得金币");
}

TEST_F(PlaceholderAdOverlayTest, ATapOnTheScreenClicksTheAdAndTheButtonClosesItEarly) {
  adMediation().showRewardedVideo();
  app.step(0.1f);
  tap({480, 270});
  EXPECT_EQ(events, (std::vector<std::string>{"clicked"}));
  tap({920, 40});  // the close button in the top-right corner
  // One more frame for the close to be delivered. Only 0.6 s of the 3 have passed by then, so it
  // is the button and not the countdown that ended the show, and no reward comes.
  app.step(0.1f);
  EXPECT_EQ(events, (std::vector<std::string>{"clicked", "closed"}));
  EXPECT_EQ(overlay(), nullptr);
  EXPECT_FALSE(adMediation().showing());
}

}  // namespace
}  // namespace engine::host
