/*
 * Builds a view from a JSON layout and follows it all the way to a click and a drawn frame. The
 * text is parsed into a prefab and instantiated; after a step, components are compared with the
 * properties written in the JSON, the button is tapped, and the canvases are drawn into a renderer
 * that keeps a record of what it was given.
 */
#include <gtest/gtest.h>

#include "engine/core/prefab.hpp"
#include "engine/render/null_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_drawing.hpp"
#include "engine/ui/ui_layout.hpp"
#include "ui_fixture.hpp"

namespace engine::ui {
namespace {

class PrefabUi : public testing::UiFixture {};

constexpr const char* kLayout = R"({
  "name": "TestView",
  "components": [ {"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 3} ],
  "children": [
    { "name": "bg", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Image", "sprite": "ui/does_not_exist_for_prefab", "imageType": "Sliced", "color": "#336699FF"} ] },
    { "name": "btnOk", "components": [
        {"type": "RectTransform", "sizeDelta": [160, 50], "anchoredPosition": [0, -100]},
        {"type": "Image", "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0.5},
        {"type": "Button", "transition": "ColorTint"} ],
      "children": [
        { "name": "Text", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "Text", "text": "OK <color=#FF0000>now</color>", "fontSize": 24, "alignment": "MiddleCenter"} ] } ] }
  ]
})";

TEST_F(PrefabUi, ALayoutBuildsAndDrawsItsControls) {
  auto prefab = prefabs::parse("test/TestView", kLayout);
  ASSERT_TRUE(prefab);
  GameObject* view = instantiate(*prefab);
  ASSERT_TRUE(view);
  step();
  auto* image = view->find("bg")->getComponent<Image>();
  EXPECT_EQ(image->type(), ImageType::Sliced);
  EXPECT_EQ(image->sprite(), "ui/does_not_exist_for_prefab");
  auto* fill = view->find("btnOk")->getComponent<Image>();
  EXPECT_EQ(fill->fillMethod(), FillMethod::Horizontal);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.5f);
  auto* text = view->find("btnOk/Text")->getComponent<Text>();
  EXPECT_EQ(text->alignment(), TextAnchor::MiddleCenter);
  EXPECT_EQ(text->fontSize(), 24);
  // The JSON gives the button no anchors, so its position is taken from the centre of the view.
  EXPECT_EQ(view->find("btnOk")->getComponent<RectTransform>()->worldCenter(), at({0, -100}));

  auto* button = view->find("btnOk")->getComponent<Button>();
  int clicks = 0;
  button->onClick.addListener([&] { ++clicks; });
  // The label stretches over the button, so the tap has to work with a child lying on top.
  tap(at({0, -100}));
  EXPECT_EQ(clicks, 1);

  NullRenderer r;
  r.beginFrame();
  updateLayout();
  drawCanvases(r);
  r.endFrame();
  // Colour tags are markup, so the text is recorded without them.
  EXPECT_TRUE(r.drewText("OK now"));
  // The background's sprite can't be found, so one placeholder stands in for it, covering the full
  // 960 by 540; the button's image names no sprite and adds none.
  ASSERT_EQ(r.placeholders().size(), 1u);
  EXPECT_EQ(r.placeholders()[0].bounds, (Rect{0, 0, 960, 540}));
}

}  // namespace
}  // namespace engine::ui
