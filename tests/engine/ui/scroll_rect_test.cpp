/*
 * Drives a vertical scroll list with simulated touches and checks where its content comes to rest.
 * build() makes the view, its mask and the content, and must run first in a test because it fills
 * the pointers the tests read. With the content hung from the view's top, its anchored y is the
 * distance scrolled: 0 shows the top and 700 the bottom, while the normalized position runs the
 * other way, from 1 to 0.
 */
#include <gtest/gtest.h>

#include "engine/ui/mask.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "ui_fixture.hpp"

namespace engine::ui {
namespace {

class ScrollRectTest : public testing::UiFixture {
 protected:
  ScrollRect* list = nullptr;
  RectTransform* content = nullptr;

  // A 200x300 view over a 200x1000 content anchored at the top.
  void build(MovementType movement) {
    GameObject* root = canvas();
    GameObject* view = box("View", root, {0, 0}, {200, 300});
    view->addComponent<RectMask2D>();
    list = view->addComponent<ScrollRect>();
    list->horizontal = false;
    list->movementType = movement;
    GameObject* c = box("Content", view, {0, 0}, {0, 1000}, false);
    content = c->getComponent<RectTransform>();
    content->setAnchors({0, 1}, {1, 1});
    content->setPivot({0.5f, 1});
    content->setAnchoredPosition({0, 0});
    // The anchors stretch across the view's width, so the x here is added to that width: 0 keeps
    // the content at 200, while y is the full height.
    content->setSizeDelta({0, 1000});
    list->setContent(content);
    step();
  }
};

TEST_F(ScrollRectTest, ClampedContentStopsAtItsEnds) {
  build(MovementType::Clamped);
  drag(at({0, 0}), {0, 400}, 8);
  // The content follows the finger from where the drag began (one move past the threshold).
  EXPECT_GT(content->anchoredPosition().y, 300);
  EXPECT_LT(content->anchoredPosition().y, 450);
  drag(at({0, 0}), {0, 900}, 8);
  step(60);
  EXPECT_NEAR(content->anchoredPosition().y, 700, 0.01);  // 1000 content - 300 view
  EXPECT_NEAR(list->verticalNormalizedPosition(), 0, 1e-3);
  drag(at({0, 0}), {0, -2000}, 8);
  step(60);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01);
  EXPECT_NEAR(list->verticalNormalizedPosition(), 1, 1e-3);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackAfterRelease) {
  build(MovementType::Elastic);
  drag(at({0, 0}), {0, -200}, 8);  // pull the top past its edge
  const float pulled = content->anchoredPosition().y;
  EXPECT_LT(pulled, 0);
  // The position was read after release() had already run one frame, so it may include a first bit
  // of the spring back.
  EXPECT_GT(pulled, -200);  // resisted: less than the finger moved
  step(120);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 1);
}

TEST_F(ScrollRectTest, InertiaCarriesTheContentOnAndSlowsDown) {
  build(MovementType::Clamped);
  press(at({0, -100}));
  // Six moves of 30 units, one a frame, give the content its speed; the last ends at y = 80, where
  // the finger lifts.
  for (int i = 1; i <= 6; ++i) moveTo(at({0, -100.0f + i * 30}));
  release(at({0, 80}));
  const float atRelease = content->anchoredPosition().y;
  step(10);
  const float later = content->anchoredPosition().y;
  EXPECT_GT(later, atRelease + 20);
  const float speed = list->velocity().y;
  step(30);
  EXPECT_LT(std::abs(list->velocity().y), std::abs(speed));
  step(600);
  EXPECT_EQ(list->velocity().y, 0);
}

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContentAndReportsChanges) {
  build(MovementType::Clamped);
  int changes = 0;
  Vec2 last;
  list->onValueChanged.addListener([&](Vec2 p) {
    ++changes;
    last = p;
  });
  list->setVerticalNormalizedPosition(0.5f);
  step();
  // Half of the 700 units of travel.
  EXPECT_NEAR(content->anchoredPosition().y, 350, 0.5);
  EXPECT_EQ(changes, 1);
  EXPECT_NEAR(last.y, 0.5f, 1e-3);
  step(5);
  EXPECT_EQ(changes, 1);  // nothing moved since
}

TEST_F(ScrollRectTest, TheMaskClipsTheContentsTouchesToTheView) {
  build(MovementType::Clamped);
  // The content's centre is 350 below the view's, so the cell's centre ends up 950 below it, far
  // past the view's lower edge at 150.
  GameObject* cell = box("Cell", content->gameObject(), {0, -600}, {100, 40});
  step();
  // The cell lies below the view: drawn nowhere, touched nowhere.
  Vec2 cellCenter = cell->getComponent<RectTransform>()->worldCenter();
  EXPECT_NE(ui.events().raycast(cellCenter), cell);
}

}  // namespace
}  // namespace engine::ui
