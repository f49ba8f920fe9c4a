// The tutorial pointer overlay (the story's; tested where the HUD, its first user, links it): the
// hole shrinks onto its control, the hint unfolds after it, and a tap reaches the control only
// through the hole once the hole has settled.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_layout.hpp"
#include "engine/ui/ui_service.hpp"
#include "engine/ui/ui_space.hpp"
#include "story/tutorial/guid_view.hpp"

namespace {

class GuidViewTest : public ::testing::Test {
 protected:
  engine::Application app;
  engine::GameObject* canvas = nullptr;
  engine::GameObject* target = nullptr;
  GuidView* guide = nullptr;
  int clicks = 0;

  void SetUp() override {
    engine::paths::setAssetsRoot(std::filesystem::path(SOURCE_ROOT) / "assets");
    app.service<engine::ui::UiService>();
    canvas = engine::createGameObject("Canvas");
    auto* rect = canvas->addComponent<engine::ui::RectTransform>();
    rect->setAnchors({0, 0}, {0, 0});
    rect->setSizeDelta({960, 540});
    rect->setAnchoredPosition({480, 270});
    canvas->addComponent<engine::ui::Canvas>();
    target = engine::createGameObject("btn_hand", canvas);
    auto* t = target->addComponent<engine::ui::RectTransform>();
    t->setSizeDelta({100, 40});
    t->setAnchoredPosition({200, -100});
    target->addComponent<engine::ui::Image>();
    target->addComponent<engine::ui::Button>()->onClick.addListener([this] { ++clicks; });
    engine::GameObject* panel = engine::instantiate("Prefabs/teachPanel", canvas);
    ASSERT_TRUE(panel);
    guide = panel->getComponent<GuidView>();
    ASSERT_TRUE(guide);
    step(1);
  }
  void step(int frames) {
    for (int i = 0; i < frames; ++i) app.step(1.0f / 60);
  }
  void seconds(float s) { step(static_cast<int>(s * 60 + 0.5f)); }
  engine::ui::RectTransform* canvasRect() { return engine::ui::rectOf(canvas); }
  engine::Vec2 clipScale() { return guide->mClip->transform().localScale(); }
  void tapAt(engine::Vec2 ui) {
    engine::ui::updateLayout();
    engine::input::pointerDown(0, engine::ui::uiToScreen(ui));
    step(1);
    engine::input::pointerUp(0, engine::ui::uiToScreen(ui));
    step(1);
  }
  engine::Vec2 targetCentre() { return engine::ui::rectOf(target)->worldCenter(); }
};

TEST_F(GuidViewTest, TheHoleShrinksFromThirtyTimesOntoItsTarget) {
  guide->setTargetObject(target, canvasRect(), false, false);
  EXPECT_NEAR(clipScale().x, 300, 1e-3);
  EXPECT_NEAR(clipScale().y, 120, 1e-3);
  EXPECT_TRUE(guide->mUpdateclip);
  seconds(1.05f);
  EXPECT_NEAR(clipScale().x, 10, 1e-3);
  EXPECT_NEAR(clipScale().y, 4, 1e-3);
  EXPECT_FALSE(guide->mUpdateclip);
  EXPECT_NEAR(guide->mClip->worldCenter().x, targetCentre().x, 0.01f);
  EXPECT_NEAR(guide->mArrow->transform().position().x, targetCentre().x, 0.01f);
}

TEST_F(GuidViewTest, PointedInTheFrameItIsMadeTheHoleSitsOnItsTarget) {
  // Every lesson makes the overlay and points it at once, before a layout pass has run.
  engine::GameObject* fresh = engine::instantiate("Prefabs/teachPanel", canvas);
  auto* pointer = fresh->getComponent<GuidView>();
  pointer->setTargetObject(target, canvasRect(), false, false);
  seconds(1.05f);
  EXPECT_NEAR(pointer->mClip->worldCenter().x, targetCentre().x, 0.01f);
  EXPECT_NEAR(pointer->mClip->worldCenter().y, targetCentre().y, 0.01f);
}

TEST_F(GuidViewTest, ShownAtOnceTheHoleFitsAtOnce) {
  guide->setTargetObject(target, canvasRect(), false, true);
  EXPECT_NEAR(clipScale().x, 10, 1e-3);
  EXPECT_NEAR(clipScale().y, 4, 1e-3);
}

TEST_F(GuidViewTest, ATapPassesOnlyThroughTheSettledHole) {
  guide->setTargetObject(target, canvasRect(), false, false);
  seconds(0.7f);
  tapAt(targetCentre());  // still shrinking: caught
  EXPECT_EQ(clicks, 0);
  seconds(0.5f);
  tapAt(targetCentre() + engine::Vec2{60, 0});  // beside the hole: caught
  EXPECT_EQ(clicks, 0);
  tapAt(targetCentre());
  EXPECT_EQ(clicks, 1);
  guide->setMaskColor({0, 0, 0, 0});  // nothing darkened, but still only the hole passes
  tapAt(targetCentre() + engine::Vec2{0, 30});
  EXPECT_EQ(clicks, 1);
  tapAt(targetCentre());
  EXPECT_EQ(clicks, 2);
}

TEST_F(GuidViewTest, TheHintUnfoldsAfterTheHole) {
  guide->setTargetObject(target, canvasRect(), false, false);
  guide->setDescrib("Tap to pick up items", 0.3f, false);
  EXPECT_EQ(guide->mDescrib->text(), "Tap to pick up items");
  auto panelScale = [&] { return guide->mTxtPanel->transform().localScale().y; };
  seconds(1.28f);
  EXPECT_FLOAT_EQ(panelScale(), 0);
  seconds(0.35f);
  EXPECT_FLOAT_EQ(panelScale(), 1);
  // Without a clip animation it waits another half second.
  guide->setDescrib("Tap to eat food", 0.3f, false);
  seconds(1.78f);
  EXPECT_FLOAT_EQ(panelScale(), 0);
  seconds(0.35f);
  EXPECT_FLOAT_EQ(panelScale(), 1);
}

TEST_F(GuidViewTest, ALongHintIsShownWhole) {
  const char* hint = "When holding the following two repair tools, you can restore the durability value of items here!!";
  guide->setDescrib(hint, 0, false);
  seconds(2);
  engine::ui::updateLayout();
  // The text is given all the room its lines take, not the one line of a short hint.
  EXPECT_GE(engine::ui::rectOf(guide->mDescrib->gameObject())->height() + 0.5f, guide->mDescrib->preferredHeight());
  EXPECT_GT(guide->mDescrib->preferredHeight(), 60);
}

}  // namespace
