// Tweens of UI graphics reach the component's own state and end with the component.
#include <gtest/gtest.h>

#include "engine/core/application.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/tween/ui/ui_tweens.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

using namespace engine;

TEST(UiTweens, FadeFillColourAndTypeReachTheirComponents) {
  // The cap on a frame's time is raised to one second so that steps of 0.5 and 1 count in full.
  Application app{AppConfig{.maxDeltaTime = 1}};
  GameObject* go = createGameObject("toast");
  go->addComponent<ui::RectTransform>();
  auto* image = go->addComponent<ui::Image>();
  auto* group = go->addComponent<ui::CanvasGroup>();
  GameObject* label = createGameObject("toastText", go);
  label->addComponent<ui::RectTransform>();
  auto* text = label->addComponent<ui::Text>();
  text->setText("Load");

  image->setFillAmount(0);
  // Linear easing makes the halfway values exact: the image passes 0.5 on its way from 1 to 0, the
  // group 0.75 on its way from 1 to 0.5.
  tween::fade(image, 0, 1).setEase(Ease::Linear);
  tween::fade(group, 0.5f, 1).setEase(Ease::Linear);
  tween::fillAmount(image, 1, 1).setEase(Ease::Linear);
  tween::typeText(text, "Loading", 1);
  app.step(0.5f);
  EXPECT_FLOAT_EQ(image->alpha(), 0.5f);
  EXPECT_FLOAT_EQ(group->alpha, 0.75f);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
  EXPECT_EQ(text->text(), "Load");  // "Loa" typed over "Load"
  app.step(0.5f);
  EXPECT_FLOAT_EQ(image->alpha(), 0);
  EXPECT_EQ(text->text(), "Loading");

  // This starts from the transparent white the fade left, so halfway green has fallen from 1 to
  // 0.5 while alpha has risen from 0 to 0.5.
  tween::color(image, Color{1, 0, 0, 1}, 1).setEase(Ease::Linear);
  app.step(0.5f);
  EXPECT_FLOAT_EQ(image->color().g, 0.5f);
  EXPECT_FLOAT_EQ(image->color().a, 0.5f);
  EXPECT_TRUE(tween::isTweening(image));
  EXPECT_TRUE(tween::isTweening(go));

  bool completed = false;
  tween::fade(text, 0, 1).onComplete([&] { completed = true; });
  destroy(text);
  // These two steps add up to 1.5 seconds, longer than the fade, so a tween that outlived its
  // target would have completed by now.
  app.step(0.5f);
  app.step(1);
  EXPECT_FALSE(completed);
}
