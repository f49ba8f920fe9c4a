/*
 * Checks the sizes and positions computed for anchored rectangles, layout groups and fitted
 * content against numbers worked out by hand. Tests build a small tree, set its layout components,
 * step so that layout runs, then read the rectangles back. Offsets inside groups are measured from
 * the parent's top-left corner with y down, while anchored positions have y up.
 */
#include <gtest/gtest.h>

#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_layout.hpp"
#include "ui_fixture.hpp"

namespace engine::ui {
namespace {

class Layout : public testing::UiFixture {
 protected:
  // Top-left corner of a child relative to its parent's top-left corner (y down).
  static Vec2 topLeftIn(RectTransform& parent, RectTransform& child) {
    // Corner 1 is the top-left one. World y points up, so the vertical difference is taken as
    // parent minus child.
    Vec2 pc[4], cc[4];
    parent.worldCorners(pc);
    child.worldCorners(cc);
    return {cc[1].x - pc[1].x, pc[1].y - cc[1].y};
  }
};

TEST_F(Layout, StretchedAnchorsFollowTheParent) {
  GameObject* root = canvas();
  GameObject* panel = box("Panel", root, {0, 0}, {400, 200});
  GameObject* inner = box("Inner", panel, {0, 0}, {-20, -20});
  auto* rt = inner->getComponent<RectTransform>();
  // With stretched anchors the size delta is added to the parent's size: 400 - 20 and 200 - 20
  // give 380 by 180.
  rt->setAnchors({0, 0}, {1, 1});
  GameObject* corner = box("Corner", panel, {-10, -10}, {20, 20});
  auto* cornerRt = corner->getComponent<RectTransform>();
  // The anchor is the panel's upper right corner, (200, 100) from its centre, and the offset of
  // -10 on both axes gives (190, 90).
  cornerRt->setAnchors({1, 1}, {1, 1});
  step();
  EXPECT_EQ(rt->size(), (Vec2{380, 180}));
  EXPECT_EQ(cornerRt->worldCenter(), at({190, 90}));
  panel->getComponent<RectTransform>()->setSizeDelta({600, 300});
  step();
  EXPECT_EQ(rt->size(), (Vec2{580, 280}));
  EXPECT_EQ(cornerRt->worldCenter(), at({290, 140}));  // stays at the moved corner
  EXPECT_EQ(cornerRt->anchoredPosition(), (Vec2{-10, -10}));
  // Local zero is the panel's centre, and its corner is now at (300, 150), so the same spot reads
  // as (-300, -150) from the anchor.
  corner->transform().setLocalPosition({0, 0});  // moved through the transform
  step();
  EXPECT_EQ(cornerRt->anchoredPosition(), (Vec2{-300, -150}));
}

// A rectangle follows the parent it has now: moved to another parent, or left by a parent's
// rectangle destroyed and made again, it measures against the new one.
TEST_F(Layout, StretchedChildFollowsItsCurrentParent) {
  GameObject* root = canvas();
  GameObject* small = box("Small", root, {0, 0}, {100, 50});
  GameObject* large = box("Large", root, {0, 0}, {300, 150});
  GameObject* inner = box("Inner", small, {0, 0}, {0, 0});
  auto* rt = inner->getComponent<RectTransform>();
  rt->setAnchors({0, 0}, {1, 1});
  // There was no step since the anchors were set: the size has to be right as soon as it is read.
  EXPECT_EQ(rt->size(), (Vec2{100, 50}));
  inner->setParent(large, false);
  EXPECT_EQ(rt->size(), (Vec2{300, 150}));
  destroy(large->getComponent<RectTransform>());
  step();
  // Without a rectangle on the parent there is nothing to stretch to, and the zero size delta is
  // all that remains.
  EXPECT_EQ(rt->size(), (Vec2{0, 0}));
  large->addComponent<RectTransform>()->setSizeDelta({40, 30});
  EXPECT_EQ(rt->size(), (Vec2{40, 30}));
}

TEST_F(Layout, VerticalGroupStacksChildrenWithPaddingAndSpacing) {
  GameObject* root = canvas();
  GameObject* list = box("List", root, {0, 0}, {200, 400});
  auto* group = list->addComponent<VerticalLayoutGroup>();
  group->padding = {10, 10, 5, 5};
  group->spacing = 8;
  group->childForceExpandHeight = false;
  group->childForceExpandWidth = false;
  group->childAlignment = TextAnchor::UpperCenter;
  for (int i = 0; i < 3; ++i) box("Row", list, {0, 0}, {100, 30});
  step();
  auto* listRt = list->getComponent<RectTransform>();
  for (int i = 0; i < 3; ++i) {
    auto* row = list->child(static_cast<size_t>(i))->getComponent<RectTransform>();
    // Padding leaves 180 of the 200 width, and a 100-wide row centred in it starts at 10 + 40 =
    // 50. Rows are 30 + 8 apart, after the top padding of 5.
    EXPECT_EQ(topLeftIn(*listRt, *row), (Vec2{50, 5.0f + i * 38})) << i;
    EXPECT_EQ(row->size(), (Vec2{100, 30}));
  }
}

TEST_F(Layout, HorizontalGroupControllingSizesSharesTheWidth) {
  GameObject* root = canvas();
  GameObject* bar = box("Bar", root, {0, 0}, {320, 50});
  auto* group = bar->addComponent<HorizontalLayoutGroup>();
  group->spacing = 10;
  group->childControlWidth = group->childControlHeight = true;
  for (int i = 0; i < 3; ++i) box("Tab", bar, {0, 0}, {10, 10});
  step();
  auto* barRt = bar->getComponent<RectTransform>();
  for (int i = 0; i < 3; ++i) {
    auto* tab = bar->child(static_cast<size_t>(i))->getComponent<RectTransform>();
    // Two gaps of 10 leave 300 for three tabs, so each is 100 wide and the next starts 110 further
    // on.
    EXPECT_EQ(tab->size(), (Vec2{100, 50}));
    EXPECT_EQ(topLeftIn(*barRt, *tab), (Vec2{i * 110.0f, 0}));
  }
}

TEST_F(Layout, GridFillsRowsAndAFitterGrowsTheContent) {
  GameObject* root = canvas();
  GameObject* content = box("Content", root, {0, 0}, {230, 10});
  auto* grid = content->addComponent<GridLayoutGroup>();
  grid->cellSize = {100, 80};
  grid->spacing = {10, 10};
  grid->padding = {5, 5, 5, 5};
  auto* fitter = content->addComponent<ContentSizeFitter>();
  fitter->verticalFit = FitMode::PreferredSize;
  for (int i = 0; i < 5; ++i) box("Cell", content, {0, 0}, {1, 1});
  step();
  auto* contentRt = content->getComponent<RectTransform>();
  // Of the 230 width 220 is left inside the padding, room for two cells and a gap (210) but not
  // for three, so five cells make three rows: 270 high.
  EXPECT_EQ(contentRt->height(), 5 + 3 * 80 + 2 * 10 + 5);
  const Vec2 expected[] = {{5, 5}, {115, 5}, {5, 95}, {115, 95}, {5, 185}};
  for (int i = 0; i < 5; ++i) {
    auto* cell = content->child(static_cast<size_t>(i))->getComponent<RectTransform>();
    EXPECT_EQ(topLeftIn(*contentRt, *cell), expected[i]) << i;
    EXPECT_EQ(cell->size(), (Vec2{100, 80}));
  }
}

TEST_F(Layout, FitterSizesATextToItsPreferredSize) {
  GameObject* root = canvas();
  GameObject* label = box("Label", root, {0, 0}, {10, 10}, false);
  auto* text = label->addComponent<Text>();
  text->setFontSize(20);
  text->setText("Progress saved!");
  auto* fitter = label->addComponent<ContentSizeFitter>();
  fitter->horizontalFit = fitter->verticalFit = FitMode::PreferredSize;
  step();
  auto* rt = label->getComponent<RectTransform>();
  EXPECT_FLOAT_EQ(rt->width(), text->preferredWidth());
  EXPECT_FLOAT_EQ(rt->height(), text->preferredHeight());
  // Rules out a match at zero or at the starting width of 10.
  EXPECT_GT(rt->width(), 100);
}

}  // namespace
}  // namespace engine::ui
