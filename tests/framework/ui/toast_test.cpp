// Toasts and top messages: where they start, where they go, when they go, and on which clock.
#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "view_fixture.hpp"

using namespace vorn::UI;
namespace eui = engine::ui;

namespace {

// Shows toasts on a canvas of 960 by 540. Heights are measured from its centre, so the top edge is
// at 270 and the bottom edge at -270.
class ToastTest : public ViewFixture {
 protected:
  eui::RectTransform* canvas = nullptr;
  void SetUp() override {
    ViewFixture::SetUp();
    engine::GameObject* go = engine::createGameObject("Canvas");
    canvas = go->addComponent<eui::RectTransform>();
    canvas->setSizeDelta({960, 540});
    go->addComponent<eui::Canvas>();
  }
  // Finds the nth child of that name, counted from 0 in sibling order, or null if there are fewer.
  // The count moves only on a matching name, because && skips the second half otherwise.
  engine::GameObject* child(const char* name, int nth = 0) const {
    int seen = 0;
    for (size_t i = 0; i < canvas->gameObject()->childCount(); ++i) {
      engine::GameObject* c = canvas->gameObject()->child(i);
      if (c->name() == name && seen++ == nth) return c;
    }
    return nullptr;
  }
  static float y(engine::GameObject* go) { return go->getComponent<eui::RectTransform>()->anchoredPosition().y; }
  // Runs frames of 0.1 s. Adding 0.5 rounds to the nearest count, so a product just below a whole
  // number does not lose a frame.
  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 10 + 0.5f); ++i) app.step(0.1f);
  }
};

const engine::Color kWhite = engine::Color::white();

}  // namespace

TEST_F(ToastTest, APlainToastRisesFadesAndGoes) {
  BaseUI::ShowToast(canvas, "Progress saved!", kWhite, 20);
  engine::GameObject* text = child("toastText");
  ASSERT_TRUE(text);
  auto* label = text->getComponent<eui::Text>();
  EXPECT_EQ(label->text(), "Progress saved!");
  EXPECT_EQ(label->fontSize(), 20);
  const engine::Vec2 size = text->getComponent<eui::RectTransform>()->size();
  EXPECT_NEAR(size.x, label->preferredWidth() + 10, 1e-3f);
  EXPECT_GT(size.x, 40);
  EXPECT_FLOAT_EQ(size.y, 30);
  EXPECT_FLOAT_EQ(y(text), 200 - 270);  // 200 units above the bottom edge
  seconds(1);
  // The rise takes the first second and covers 200 units, from -70 to 130, with the text still
  // fully opaque.
  EXPECT_NEAR(y(text), 130, 1e-3f);
  EXPECT_FLOAT_EQ(label->alpha(), 1);
  // 1.8 s in all, which is part of the way through the fade.
  seconds(0.8f);
  EXPECT_LT(label->alpha(), 1);
  EXPECT_GT(label->alpha(), 0);
  seconds(0.4f);  // 2.2 s: faded out and destroyed
  EXPECT_EQ(child("toastText"), nullptr);
}

TEST_F(ToastTest, TheBackgroundToastRunsOnRealTimeThePlainOneStandsStill) {
  engine::Time::setTimeScale(0);  // the Escape pause
  BaseUI::ShowToast(canvas, "frozen", kWhite, 20);
  BaseUI::ShowToast(canvas, "背包已满!", kWhite, "ui/Toast", 20, false);
  engine::GameObject* plain = child("toastText", 0);
  // Both toasts name their text alike; the plain one was shown first and so comes first among the
  // children.
  engine::GameObject* withBg = child("toastText", 1);
  engine::GameObject* bg = child("toastbg");
  ASSERT_TRUE(plain && withBg && bg);
  EXPECT_LT(bg->siblingIndex(), withBg->siblingIndex());  // drawn behind its text
  auto* image = bg->getComponent<eui::Image>();
  EXPECT_EQ(image->sprite(), "ui/Toast");
  EXPECT_EQ(image->type(), eui::ImageType::Sliced);
  EXPECT_FLOAT_EQ(bg->getComponent<eui::RectTransform>()->size().y, 30);
  EXPECT_FLOAT_EQ(bg->getComponent<eui::RectTransform>()->size().x,
                  withBg->getComponent<eui::RectTransform>()->size().x);
  seconds(1);
  // Still at its starting height, since no scaled time has passed.
  EXPECT_FLOAT_EQ(y(plain), -70);
  EXPECT_NEAR(y(bg), 130, 1e-3f);
  EXPECT_NEAR(y(withBg), 130, 1e-3f);
  seconds(1.2f);
  EXPECT_EQ(child("toastbg"), nullptr);
  EXPECT_NE(child("toastText"), nullptr);  // the plain toast waits for play to resume
  engine::Time::setTimeScale(1);
  // The plain toast spent none of its life during the pause, so it needs the full 2.2 s from here.
  seconds(2.2f);
  EXPECT_EQ(child("toastText"), nullptr);
}

TEST_F(ToastTest, ToastsShownInARowEachKeepTheirOwnClock) {
  BaseUI::ShowToast(canvas, "first", kWhite, "ui/Toast", 20, false);
  seconds(0.5f);
  BaseUI::ShowToast(canvas, "second", kWhite, "ui/Toast", 20, false);
  EXPECT_EQ(child("toastText", 0)->getComponent<eui::Text>()->text(), "first");
  EXPECT_EQ(child("toastText", 1)->getComponent<eui::Text>()->text(), "second");
  // The second toast is only 1.8 s old here, short of the 2.2 s a toast lasts, and moves up to be
  // the first child of that name.
  seconds(1.8f);  // 2.3 s after the first: it is gone, the second still shows
  ASSERT_NE(child("toastText"), nullptr);
  EXPECT_EQ(child("toastText")->getComponent<eui::Text>()->text(), "second");
  EXPECT_EQ(child("toastText", 1), nullptr);
  seconds(0.5f);
  EXPECT_EQ(child("toastText"), nullptr);
}

TEST_F(ToastTest, AnEmptyBackgroundToastShowsNothing) {
  BaseUI::ShowToast(canvas, "", kWhite, "ui/Toast", 20, false);
  // Neither the text nor the background is created, so nothing is left behind to clean up.
  EXPECT_EQ(canvas->gameObject()->childCount(), 0u);
}

TEST_F(ToastTest, HeightWithTextSizesTheBackgroundByTheText) {
  // The last argument makes the height follow the text; with false, as in the tests above, the
  // background is 30 high whatever it says.
  BaseUI::ShowToast(canvas, "line one\nline two", kWhite, "ui/Toast", 20, true);
  auto* text = child("toastText")->getComponent<eui::Text>();
  const float bgHeight = child("toastbg")->getComponent<eui::RectTransform>()->size().y;
  EXPECT_FLOAT_EQ(text->rectTransform()->size().y, text->preferredHeight());
  // The background is 10 lower than its text, and two lines still take it past the fixed 30.
  EXPECT_FLOAT_EQ(bgHeight, text->preferredHeight() - 10);
  EXPECT_GT(bgHeight, 30);
}

TEST_F(ToastTest, ATopMessageSlidesDownUntilItTouchesTheTopEdge) {
  BaseUI::ShowTopMsg(canvas, "A new task", kWhite, "ui/Toast", 20);
  engine::GameObject* text = child("toastText");
  engine::GameObject* bg = child("toastbg");
  ASSERT_TRUE(text && bg);
  const float h = text->getComponent<eui::RectTransform>()->size().y;
  EXPECT_FLOAT_EQ(h, text->getComponent<eui::Text>()->preferredHeight() + 10);
  // The centre starts half a height above the top edge, so the message touches the canvas from
  // outside and none of it shows yet.
  EXPECT_FLOAT_EQ(y(text), 270 + h / 2);
  seconds(1);
  // It has moved down by its own height h and now lies just inside, its upper side on the edge.
  EXPECT_NEAR(y(text), 270 - h / 2, 1e-3f);
  EXPECT_NEAR(y(bg), 270 - h / 2, 1e-3f);
  seconds(1.2f);
  EXPECT_EQ(canvas->gameObject()->childCount(), 0u);
}
