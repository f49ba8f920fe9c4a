// The custom controls: press and release events, the walk/run button's reset, the language
// picture rule, the text label by key and the drag events of the scroll rect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/input.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_service.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/global.hpp"
#include "framework/ui/custom_button.hpp"
#include "framework/ui/custom_button_two.hpp"
#include "framework/ui/custom_image.hpp"
#include "framework/ui/custom_scroll_rect.hpp"
#include "framework/ui/custom_text.hpp"

namespace eui = engine::ui;
using engine::GameObject;

namespace {

// Supplies an app with the UI service and one canvas. Controls made by control() are children of
// that canvas and sit at its centre, which is where the tests touch the screen, at {480, 270}.
class WidgetTest : public ::testing::Test {
 protected:
  engine::Application app;
  GameObject* canvas = nullptr;

  void SetUp() override {
    app.service<eui::UiService>();
    canvas = engine::createGameObject("Canvas");
    canvas->addComponent<eui::RectTransform>();
    canvas->addComponent<eui::Canvas>();
  }
  // A control at the centre of the screen, drawn as a plain rectangle that takes touches.
  GameObject* control(const char* name, engine::Vec2 size = {200, 80}) {
    GameObject* go = engine::createGameObject(name, canvas);
    go->addComponent<eui::RectTransform>()->setSizeDelta(size);
    go->addComponent<eui::Image>();
    return go;
  }
  void frame() { app.step(0.02f); }
  // Each half of the tap gets a frame of its own, so that the control is seen pressed before the
  // release arrives.
  void tap(engine::Vec2 screen) {
    engine::input::pointerDown(0, screen);
    frame();
    engine::input::pointerUp(0, screen);
    frame();
  }
};

// Collects log lines for as long as it is in scope. The sink holds this object's address, so the
// object must not be copied or moved, and the destructor has to remove the sink. lines is declared
// before id so that the vector exists when the sink is added.
struct LogCapture {
  std::vector<std::string> lines;
  int id = engine::log::addSink([this](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
  ~LogCapture() { engine::log::removeSink(id); }
};

}  // namespace

TEST_F(WidgetTest, CustomButtonAnnouncesPressAndReleaseAfterItsOwnHandling) {
  auto* button = control("Button")->addComponent<CustomButton>();
  std::vector<std::string> seen;
  // The listeners note isPressed() at the moment of the call. This shows that the button changes
  // its own state before it tells others: already pressed at "down", already released at "up",
  // with the click last.
  button->onPointDown.addListener([&] { seen.push_back(button->isPressed() ? "down(pressed)" : "down"); });
  button->onPointUp.addListener([&] { seen.push_back(button->isPressed() ? "up(pressed)" : "up"); });
  button->onClick.addListener([&] { seen.push_back("click"); });
  frame();
  tap({480, 270});
  EXPECT_EQ(seen, (std::vector<std::string>{"down(pressed)", "up", "click"}));
}

namespace {
// Counting the calls tells one reset from two, which the sprite on the button could not show.
struct FakeHud : CustomButtonTwo::WalkRunHud {
  std::string walk = "ui/common/battle/walk";
  int resets = 0;
  const std::string& walkSprite() const override { return walk; }
  void resetRunOrWalk() override { ++resets; }
};
}  // namespace

// On being enabled the button acts only if there is a HUD and its picture is not yet the walk
// sprite. The first off and on finds "run", swaps it and resets once; the second finds "walk" and
// leaves the count at 1.
TEST_F(WidgetTest, TheWalkRunButtonGoesBackToWalkingWhenEnabled) {
  FakeHud hud;
  GameObject* go = control("WalkStateBtn");
  auto* image = go->getComponent<eui::Image>();
  image->setSprite("ui/common/battle/run");
  auto* button = go->addComponent<CustomButtonTwo>();  // no HUD yet: nothing changes
  EXPECT_EQ(image->sprite(), "ui/common/battle/run");

  CustomButtonTwo::s_currentHud = [&] { return &hud; };
  // Adding the component has enabled it once already, so it must go off and on again for the check
  // to run with the HUD in place.
  button->setEnabled(false);
  button->setEnabled(true);
  EXPECT_EQ(image->sprite(), hud.walk);
  EXPECT_EQ(hud.resets, 1);
  button->setEnabled(false);
  button->setEnabled(true);  // already walking: nothing to reset
  EXPECT_EQ(hud.resets, 1);
  // The hook is static and captures the local hud by reference, so leaving it set would give later
  // tests a dead object.
  CustomButtonTwo::s_currentHud = nullptr;
}

// A folder matches only as a whole part of the path with something after it. "tender" contains
// "en" but is a longer part, and "title_en" is the picture's name, so both paths stay as they are.
TEST(CustomImage, OnlyTheLanguageFolderOfAPathChanges) {
  struct Case {
    const char* path;
    const char* expected;
  };
  const Case cases[] = {
      {"ui/en/title", "ui/ch/title"},
      {"ui/en/green", "ui/ch/green"},  // not "ui/ch/grech"
      {"ui/en/en", "ui/ch/en"},        // the picture's own name is no folder
      {"en/ui/title", "ch/ui/title"},
      {"ui/tender/title", "ui/tender/title"},
      {"ui/title_en", "ui/title_en"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CustomImage::localizedPath(c.path, "en", "ch"), c.expected) << c.path;
  // The old and new folder names may differ in length, here three letters against two.
  EXPECT_EQ(CustomImage::localizedPath("ui/cht/a", "cht", "en"), "ui/en/a");
}

TEST_F(WidgetTest, CustomImagePicksThePictureOfTheCurrentLanguageWhenItWakes) {
  struct Case {
    vorn::res_Location current;
    bool localized;
    const char* expected;
  };
  const Case cases[] = {
      {vorn::res_Location_ch, true, "ui/ch/title"},
      {vorn::res_Location_en, true, "ui/en/title"},
      {vorn::res_Location_ch, false, ""},  // not a language picture: the layout's own sprite
  };
  // The language is global to the program, so the value found here is put back after the loop.
  const auto saved = vorn::Global::m_curLanguage;
  for (const auto& c : cases) {
    vorn::Global::m_curLanguage = c.current;
    // The object is built detached so that the fields are set before attach() wakes the component;
    // on waking it chooses its picture from them.
    auto detached = app.scene().createDetached("title");
    auto* image = detached->addComponent<CustomImage>();
    image->m_isLocationSprite = c.localized;
    image->m_defaultImgpath = "ui/en/title";
    // Names the language whose folder stands in m_defaultImgpath and is to be swapped. With ch as
    // the current language "ui/en/title" becomes "ui/ch/title"; with en it stays the same.
    image->m_defaultanguage = vorn::res_Location_en;
    app.scene().attach(std::move(detached), canvas);
    EXPECT_EQ(image->sprite(), c.expected) << c.current;
  }
  vorn::Global::m_curLanguage = saved;
}

TEST_F(WidgetTest, CustomTextShowsTheMessageOfItsKeyOnlyWithAPreviewLanguage) {
  using vorn::Common::GameData;
  GameData::resetTables();
  GameData::m_msg.set("key_bag", "Bag");
  const auto key = *TextKey::fromName("key_bag");

  GameObject* a = control("Title");
  auto* label = a->addComponent<CustomText>();
  label->setText("layout text");
  label->m_msgTextKey = key;
  // Placed just before the frame, so that the message from the label's start step is caught.
  LogCapture log;
  frame();  // start: no preview language, the layout's text stays
  EXPECT_EQ(label->text(), "layout text");
  // An ASSERT, because back() on an empty vector is undefined.
  ASSERT_FALSE(log.lines.empty());
  // The table does hold key_bag; the message appears because no preview language is set.
  EXPECT_EQ(log.lines.back(), "Title->CustomText flushTextKey not found the textKey:key_bag");

  label->m_previewLanguage = vorn::res_Location_en;
  label->flushTextKey(key);
  EXPECT_EQ(label->text(), "Bag");
  GameData::resetTables();
}

TEST_F(WidgetTest, CustomScrollRectAnnouncesWhereDragsBeginAndEnd) {
  GameObject* go = control("Scroll", {400, 300});
  GameObject* content = engine::createGameObject("Content", go);
  // Content 1000 high in a control 300 high leaves room to scroll vertically.
  content->addComponent<eui::RectTransform>()->setSizeDelta({400, 1000});
  auto* scroll = go->addComponent<CustomScrollRect>();
  scroll->setContent(content->getComponent<eui::RectTransform>());
  std::vector<engine::Vec2> starts, ends;
  scroll->OnStartDragHandler.addListener([&](float x, float y) { starts.push_back({x, y}); });
  scroll->OnEndDragHandler.addListener([&](float x, float y) { ends.push_back({x, y}); });
  frame();
  engine::input::pointerDown(0, {480, 270});
  frame();
  // The moves add up to 70 units from the press at 270, each with a frame so that it is handled on
  // its own.
  for (float y : {250.0f, 230.0f, 200.0f}) {
    engine::input::pointerMove(0, {480, y});
    frame();
  }
  engine::input::pointerUp(0, {480, 200});
  frame();
  // Three moves still make one gesture, with one start and one end. The ASSERTs also guard the
  // access to ends[0].
  ASSERT_EQ(starts.size(), 1u);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_FLOAT_EQ(ends[0].y, 540 - 200);  // UI space: y up from the bottom
}
