/*
 * Builds one UI screen with a panel, coloured text, a button, two kinds of fill, a missing sprite
 * and a toast, renders it offscreen and checks a few pixels. Objects are placed from their
 * parent's centre with y up, while pixelAt() counts from the top-left with y down, so the probes
 * flip the sign of the layout's y offsets. Layout has to run before drawing, and the pixels are
 * read after endFrame().
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/sdl_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_drawing.hpp"
#include "engine/ui/ui_layout.hpp"
#include "ui_fixture.hpp"

namespace engine::ui {
namespace {

class ScreenShot : public testing::UiFixture {
 protected:
  Text* label(GameObject* parent, const char* name, Vec2 at, Vec2 size, const char* text, int fontSize,
              TextAnchor align = TextAnchor::MiddleCenter) {
    auto* t = box(name, parent, at, size, false)->addComponent<Text>();
    t->setText(text);
    t->setFontSize(fontSize);
    t->setAlignment(align);
    return t;
  }
};

// A test screen with every kind of thing a layout draws; set UI_SCREENSHOT_DIR to keep the PNG.
TEST_F(ScreenShot, ATestScreenDrawsReadably) {
  GameObject* root = canvas();
  auto* bg = box("Background", root, {0, 0}, {960, 540})->getComponent<Image>();
  bg->setColor(Color::fromBytes(28, 34, 30));

  auto* panel = box("Panel", root, {-170, 20}, {520, 380})->getComponent<Image>();
  panel->setSprite("ui/panel");
  panel->setType(ImageType::Sliced);
  label(panel->gameObject(), "Title", {0, 150}, {480, 40}, "Storehouse 仓库", 28);
  label(panel->gameObject(), "Body", {0, 40}, {460, 150},
        "You can get it from <color=#DC143C>the trader</color> on the <color=#DC143C>Seaside</color> map.\n"
        "你可以从<color=#DC143C>海边</color>的<color=#DC143C>商人</color>得到。",
        20, TextAnchor::UpperLeft);

  GameObject* button = box("btnOk", panel->gameObject(), {0, -130}, {200, 56});
  button->getComponent<Image>()->setSprite("ui/button");
  button->getComponent<Image>()->setType(ImageType::Sliced);
  button->addComponent<Button>();
  label(button, "Text", {0, 0}, {200, 56}, "OK 确定", 24)->setColor(Color::fromBytes(40, 20, 0));

  auto* fill = box("Timer", root, {300, 120}, {140, 140})->getComponent<Image>();
  fill->setSprite("ui/white");
  fill->setType(ImageType::Filled);
  fill->setFillMethod(FillMethod::Radial360);
  // Origin 2 starts the sweep at the top, so an amount of 0.7 covers 252 degrees clockwise and
  // leaves the last 108 before 12 o'clock open.
  fill->setFillOrigin(2);
  fill->setFillAmount(0.7f);
  fill->setColor(Color::fromBytes(90, 200, 120));

  auto* bar = box("Bar", root, {300, -20}, {200, 24})->getComponent<Image>();
  bar->setType(ImageType::Filled);
  bar->setFillMethod(FillMethod::Horizontal);
  bar->setFillAmount(0.4f);
  bar->setColor(Color::fromBytes(220, 80, 60));

  box("Missing", root, {300, -130}, {200, 100})->getComponent<Image>()->setSprite("ui/not_made_yet");

  auto* toast = box("toastbg", root, {0, -230}, {260, 36})->getComponent<Image>();
  toast->setSprite("ui/Toast");
  toast->setType(ImageType::Sliced);
  label(root, "toastText", {0, -230}, {260, 36}, "Progress saved!", 20);

  auto offscreen = SdlRenderer::createOffscreen();
  ASSERT_TRUE(offscreen);
  offscreen->beginFrame();
  updateLayout();
  drawCanvases(*offscreen);
  offscreen->endFrame();

  // Button face is amber, the radial fill green on its filled side only, the placeholder magenta.
  Color buttonFace = offscreen->pixelAt(480 - 170 - 80, 270 - 20 + 130 - 20);
  // The probe is at (230, 360), 80 left of and 20 above the button's centre at (310, 380): inside
  // its 200 x 56 face but clear of the centred label.
  EXPECT_GT(buttonFace.r, 0.7f);
  EXPECT_GT(buttonFace.g, 0.4f);
  // From 12 o'clock clockwise for 70%: just right of 12 is filled, the upper left quarter is not.
  Color filled = offscreen->pixelAt(480 + 300 + 10, 270 - 120 - 60);
  // (750, 120) is 30 left of and 30 above the dial's centre at (780, 150), or 315 degrees
  // clockwise from the top, past the 252 that are filled. The background shows there, its green
  // being 34/255, about 0.13.
  Color empty = offscreen->pixelAt(480 + 300 - 30, 270 - 120 - 30);
  EXPECT_GT(filled.g, 0.7f);
  EXPECT_LT(empty.g, 0.3f);
  // x = 680 is the left border of the 200 wide box centred at (780, 400).
  Color edge = offscreen->pixelAt(480 + 300 - 100, 270 + 130);
  EXPECT_GT(edge.r, 0.9f);
  EXPECT_GT(edge.b, 0.9f);

  const char* keep = std::getenv("UI_SCREENSHOT_DIR");
  auto file = (keep ? std::filesystem::path(keep) : std::filesystem::temp_directory_path()) / "ui_test_screen.png";
  ASSERT_TRUE(offscreen->saveScreenshot(file));
  if (!keep) std::filesystem::remove(file);
}

}  // namespace
}  // namespace engine::ui
