/*
 * Checks which object receives a press, drag or tap when objects overlap, nest or are disabled.
 * Tests lay out boxes on canvases, send pointer input at points measured from the centre, and read
 * the outcome from click counters, a recording component or the raycast result itself. The cases
 * cover canvas order, sibling order, the climb from a child to a handler above it, and the moment
 * a press turns into a drag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "ui_fixture.hpp"

namespace engine::ui {
namespace {

class EventRouting : public testing::UiFixture {};

struct Recorder : Component, PointerDownHandler, PointerUpHandler, BeginDragHandler, DragHandler, EndDragHandler {
  std::vector<std::string> events;
  Vec2 dragged;
  void onPointerDown(PointerEventData&) override { events.push_back("down"); }
  void onPointerUp(PointerEventData&) override { events.push_back("up"); }
  void onBeginDrag(PointerEventData&) override { events.push_back("begin"); }
  void onDrag(PointerEventData& e) override {
    // A run of drag events is recorded once, so the expected sequence doesn't depend on how many
    // moves the drag took; the distance is still summed over all of them.
    if (events.empty() || events.back() != "drag") events.push_back("drag");
    dragged += e.delta;
  }
  void onEndDrag(PointerEventData&) override { events.push_back("end"); }
};

TEST_F(EventRouting, WhatLiesOnTopTakesTheTap) {
  enum class Cover { None, PanelOver, PanelNoRaycast, PanelBehindCanvas, GroupPassesThrough, PanelInactive };
  struct Case {
    Cover cover;
    int clicks;
  };
  // The panel covers the whole button. On a higher canvas it takes the tap, unless it isn't a
  // raycast target, its group lets raycasts through or it is inactive; on a lower canvas it lies
  // beneath the button.
  const Case cases[] = {{Cover::None, 1},          {Cover::PanelOver, 0},          {Cover::PanelNoRaycast, 1},
                        {Cover::PanelBehindCanvas, 1}, {Cover::GroupPassesThrough, 1}, {Cover::PanelInactive, 1}};
  for (const auto& c : cases) {
    GameObject* low = canvas(5);
    GameObject* buttonObject = box("Button", low, {0, 0}, {100, 40});
    auto* button = buttonObject->addComponent<Button>();
    int clicks = 0;
    button->onClick.addListener([&] { ++clicks; });
    GameObject* other = nullptr;
    if (c.cover != Cover::None) {
      // The button's canvas has order 5, so 1 puts the panel below it and 9 above.
      other = canvas(c.cover == Cover::PanelBehindCanvas ? 1 : 9);
      GameObject* panel = box("Dialog", other, {0, 0}, {400, 300});
      if (c.cover == Cover::PanelNoRaycast) panel->getComponent<Image>()->setRaycastTarget(false);
      if (c.cover == Cover::GroupPassesThrough) panel->addComponent<CanvasGroup>()->blocksRaycasts = false;
      if (c.cover == Cover::PanelInactive) panel->setActive(false);
    }
    tap(at({10, 5}));
    EXPECT_EQ(clicks, c.clicks) << static_cast<int>(c.cover);
    // The next row builds its canvases in the same place, so anything left over from this one
    // could take its tap.
    destroy(low);
    if (other) destroy(other);
    step();
  }
}

TEST_F(EventRouting, SiblingsDrawnLaterAreOnTopAndEventsBubbleToTheHandler) {
  GameObject* root = canvas();
  GameObject* first = box("First", root, {0, 0}, {200, 200});
  auto* firstButton = first->addComponent<Button>();
  GameObject* label = box("Label", first, {0, 0}, {50, 20});  // a child without handlers
  (void)label;
  // First spans x from -100 to 100 and Second from 50 to 250, so they share 50 to 100.
  GameObject* second = box("Second", root, {150, 0}, {200, 200});
  auto* secondButton = second->addComponent<Button>();
  int a = 0, b = 0;
  firstButton->onClick.addListener([&] { ++a; });
  secondButton->onClick.addListener([&] { ++b; });
  tap(at({0, 0}));    // on the label: goes up to First
  tap(at({90, 0}));   // where both overlap: Second is later, on top
  tap(at({-90, 0}));  // First only
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
}

TEST_F(EventRouting, ReleasingElsewhereOrOnADisabledButtonGivesNoClick) {
  GameObject* root = canvas();
  auto* button = box("Button", root, {0, 0}, {100, 40})->addComponent<Button>();
  int clicks = 0;
  button->onClick.addListener([&] { ++clicks; });
  press(at({0, 0}));
  EXPECT_TRUE(button->isPressed());
  release(at({300, 200}));
  EXPECT_FALSE(button->isPressed());
  button->setInteractable(false);
  tap(at({0, 0}));
  EXPECT_EQ(clicks, 0);
  button->setInteractable(true);
  // The button's own flag is on again here; the group on its object is enough to disable it.
  GameObject* groupHolder = button->gameObject();
  groupHolder->addComponent<CanvasGroup>()->interactable = false;
  tap(at({0, 0}));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button->targetGraphic()->stateTint(), button->colors.disabledColor);
}

TEST_F(EventRouting, DragsBeginPastTheThresholdAndEndOnRelease) {
  GameObject* root = canvas();
  auto* rec = box("Pad", root, {0, 0}, {300, 300})->addComponent<Recorder>();
  drag(at({0, 0}), {5, 0}, 5);  // under the threshold: a press, no drag
  EXPECT_EQ(rec->events, (std::vector<std::string>{"down", "up"}));
  rec->events.clear();
  drag(at({0, 0}), {60, -40}, 6);
  EXPECT_EQ(rec->events, (std::vector<std::string>{"down", "begin", "drag", "up", "end"}));
  // Movement before the threshold may be missing from the sum, so for a drag of 60 this accepts 39
  // to 61.
  EXPECT_NEAR(rec->dragged.x, 60 - 10, 11);  // the moves after the drag began
  EXPECT_LT(rec->dragged.y, 0);
}

TEST_F(EventRouting, ADragTakenByAParentCancelsTheChildsClick) {
  GameObject* root = canvas();
  GameObject* list = box("List", root, {0, 0}, {300, 300});
  auto* rec = list->addComponent<Recorder>();
  auto* cell = box("Cell", list, {0, 0}, {100, 40})->addComponent<Button>();
  int clicks = 0;
  cell->onClick.addListener([&] { ++clicks; });
  drag(at({0, 0}), {0, 50}, 5);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(cell->isPressed());
  // The cell took the press, so the list never saw a "down"; the drag, which the button doesn't
  // handle, went up to the list and is its first event.
  EXPECT_EQ(rec->events.front(), "begin");
  tap(at({0, 0}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventRouting, RaycastReportsTopMostFirst) {
  GameObject* root = canvas();
  GameObject* back = box("Back", root, {0, 0}, {300, 300});
  GameObject* front = box("Front", root, {0, 0}, {100, 100});
  step();
  auto hits = ui.events().raycastAll(at({0, 0}));
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0], front);
  EXPECT_EQ(hits[1], back);
  EXPECT_EQ(ui.events().raycast(at({400, 250})), nullptr);
}

}  // namespace
}  // namespace engine::ui
