// The sticks driven by fingers through the real event system: which events a touch gives, in
// what order, and the attack stick's cancel zone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/core/scene.hpp"
#include "engine/joystick/attack_stick.hpp"
#include "engine/script/script.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_service.hpp"
#include "engine/ui/ui_space.hpp"

namespace engine {
namespace {

using Events = std::vector<std::string>;

// Builds a canvas with an attack stick, its knob and a cancel zone, and writes each stick event to
// one list. Fingers are given in UI space and go through the input system, one frame per change.
class JoystickTest : public ::testing::Test {
 protected:
  Application app;
  // Declared after app, since members are initialised in that order and this one needs the
  // application. It also brings the UI service up before the canvas is built.
  ui::UiService& service = app.service<ui::UiService>();
  GameObject* canvas = nullptr;
  AttackStick* stick = nullptr;
  ui::RectTransform* zone = nullptr;
  Events events;
  // The stick's centre in UI space (y up): 200 right of and 100 above the bottom-left corner.
  const Vec2 centre{200, 100};

  void SetUp() override {
    canvas = createGameObject("Canvas");
    canvas->addComponent<ui::RectTransform>();
    canvas->addComponent<ui::Canvas>();
    // centre counts from the bottom-left corner but the anchored position from the middle of the
    // canvas, so half the screen is taken off.
    GameObject* s = box("stick", canvas, centre - ui::kScreenSize / 2, {160, 160});
    GameObject* k = box("knob", s, {0, 0}, {60, 60});
    // The knob lies over the centre, where the strokes begin. As a raycast target it would take
    // the touch in place of the stick.
    k->getComponent<ui::Image>()->setRaycastTarget(false);
    // The cancel zone: 100 x 60, centred 300 right of the stick.
    zone = ui::rectOf(box("cancel", canvas, centre + Vec2{300, 0} - ui::kScreenSize / 2, {100, 60}));
    stick = s->addComponent<AttackStick>();
    stick->knob = ui::rectOf(k);
    stick->cancelZone = zone;
    stick->touchStarted.addListener([this] { events.push_back("touch"); });
    stick->moveStarted.addListener([this] { events.push_back("move start"); });
    // Counts the drags as well as keeping the last direction, so a test can tell no drag from a
    // drag of zero.
    stick->dragged.addListener([this](Vec2 d) { lastDirection = d, ++drags; });
    stick->moveEnded.addListener([this] { events.push_back("move end"); });
    stick->cancelled.addListener([this] { events.push_back("cancel"); });
    stick->touchEnded.addListener([this] { events.push_back("up"); });
    step();
  }
  // Makes a rectangle with an image at a position relative to its parent. The image is what a
  // touch can hit.
  GameObject* box(const char* name, GameObject* parent, Vec2 at, Vec2 size) {
    GameObject* o = createGameObject(name, parent);
    auto* r = o->addComponent<ui::RectTransform>();
    r->setSizeDelta(size);
    r->setAnchoredPosition(at);
    o->addComponent<ui::Image>();
    return o;
  }
  void step() { app.step(1.0f / 60); }
  void press(Vec2 p, int finger = 0) {
    // Input wants screen points with y down, while the tests think in UI points with y up.
    input::pointerDown(finger, ui::uiToScreen(p));
    step();
  }
  void moveTo(Vec2 p, int finger = 0) {
    input::pointerMove(finger, ui::uiToScreen(p));
    step();
  }
  void release(Vec2 p, int finger = 0) {
    input::pointerUp(finger, ui::uiToScreen(p));
    step();
  }
  // A finger from the centre along the offsets, then lifted at the last one.
  void stroke(const std::vector<Vec2>& offsets) {
    press(centre);
    for (Vec2 o : offsets) moveTo(centre + o);
    // Without offsets this is a plain tap, lifted where it was pressed.
    release(centre + (offsets.empty() ? Vec2{} : offsets.back()));
  }

  Vec2 lastDirection{};
  int drags = 0;
};

TEST_F(JoystickTest, StrokesGiveTheirEventsInOrder) {
  struct Case {
    const char* name;
    bool moveEndAtCenter;
    std::vector<Vec2> offsets;
    Events expect;
  };
  // Offsets are from the stick's centre. (3, 3) and (-4, 2) are less than 5 long and stay in the
  // dead zone, and (2, 0) counts as back at the centre. With moveEndAtCenter set, that return ends
  // the move at once and a later push starts a second one; without it the move lasts until
  // release. The cancel zone spans 250 to 350 across and -30 to 30 up, so (300, 10) is inside and
  // (250, 0) on its edge is not. A cancel is told before the move's end.
  const std::vector<Case> cases = {
      {"tap", true, {}, {"touch", "up"}},
      {"inside the dead zone", true, {{3, 3}, {-4, 2}}, {"touch", "up"}},
      {"out and let go", true, {{20, 0}, {50, 0}, {120, 0}}, {"touch", "move start", "move end", "up"}},
      {"out and back to the centre", true, {{40, 0}, {2, 0}}, {"touch", "move start", "move end", "up"}},
      {"out, back and out again", true, {{40, 0}, {2, 0}, {0, 40}},
       {"touch", "move start", "move end", "move start", "move end", "up"}},
      {"back to the centre without ending", false, {{40, 0}, {2, 0}}, {"touch", "move start", "move end", "up"}},
      {"let go in the cancel zone", false, {{100, 0}, {300, 10}}, {"touch", "move start", "cancel", "move end", "up"}},
      {"on the zone's edge is not in it", false, {{100, 0}, {250, 0}}, {"touch", "move start", "move end", "up"}},
  };
  for (const Case& c : cases) {
    events.clear();
    stick->moveEndAtCenter = c.moveEndAtCenter;
    stroke(c.offsets);
    EXPECT_EQ(events, c.expect) << c.name;
    EXPECT_FALSE(stick->isTouched()) << c.name;
    // The knob springs back to the middle after each stroke, cancelled or not.
    EXPECT_EQ(stick->knob->anchoredPosition(), (Vec2{})) << c.name;
  }
}

TEST_F(JoystickTest, DirectionAndKnobStayWithinTheRadius) {
  press(centre);
  moveTo(centre + Vec2{30, 0});
  EXPECT_TRUE(stick->isMoving());
  // 30 of a radius of 60 gives half the full direction.
  EXPECT_NEAR(lastDirection.x, 0.5f, 1e-4f);
  // Four times the radius: the direction is cut to length 1 and the knob stops 60 from the centre,
  // while the touch goes on.
  moveTo(centre + Vec2{0, -240});
  EXPECT_NEAR(lastDirection.x, 0, 1e-4f);
  EXPECT_NEAR(lastDirection.y, -1, 1e-4f);
  EXPECT_NEAR(stick->knob->anchoredPosition().y, -60, 1e-3f);
  EXPECT_TRUE(stick->isTouched());
  release(centre + Vec2{5, -250});
  // The end position is where the finger was lifted, not cut to the radius as the knob is.
  EXPECT_EQ(stick->dragEndPosition(), (centre + Vec2{5, -250}));
  EXPECT_GE(drags, 2);
}

TEST_F(JoystickTest, SwitchedOffTheStickDropsItsTouch) {
  press(centre);
  moveTo(centre + Vec2{50, 0});
  // Ends the running move at once. The finger is still down, but its later move and release give
  // no events.
  stick->setActivated(false);
  EXPECT_EQ(events, (Events{"touch", "move start", "move end"}));  // the dropped touch never ends
  moveTo(centre + Vec2{0, 50});
  release(centre + Vec2{0, 50});
  EXPECT_EQ(events.size(), 3u);
  stroke({{50, 0}});  // no input while deactivated
  EXPECT_EQ(events.size(), 3u);
  stick->setActivated(true);
  stroke({{50, 0}});
  // Three from before and four from the new stroke: touch, move start, move end, up.
  EXPECT_EQ(events.size(), 7u);
}

TEST_F(JoystickTest, ListenerThatResetsTheStickAtTouchEndsThatTouch) {
  // No stamina: the stick is disabled and enabled again as soon as it is touched.
  stick->touchStarted.addListener([this] {
    // Runs in the middle of the stick's own touch handling. Enabling it again must not revive the
    // touch: the same finger's moves give no drag, and its release no "up".
    stick->setEnabled(false);
    stick->setEnabled(true);
  });
  stroke({{50, 0}, {80, 0}});
  EXPECT_EQ(events, (Events{"touch"}));
  EXPECT_EQ(drags, 0);
}

TEST_F(JoystickTest, OneFingerAtATimeAndOnlyOnTheStick) {
  // The stick covers 120 to 280 across and 20 to 180 up, so this point is well off it.
  press({700, 400});  // elsewhere
  release({700, 400});
  EXPECT_TRUE(events.empty());
  press(centre, 0);
  // The second finger lands on the stick while the first holds it. Its press, move and release are
  // all ignored, and the first can still move and end normally.
  press(centre, 1);
  moveTo(centre + Vec2{50, 0}, 1);
  release(centre + Vec2{50, 0}, 1);
  EXPECT_EQ(events, (Events{"touch"}));
  moveTo(centre + Vec2{50, 0}, 0);
  release(centre + Vec2{50, 0}, 0);
  EXPECT_EQ(events, (Events{"touch", "move start", "move end", "up"}));
}

TEST_F(JoystickTest, ScriptedDragsIntoAndOutOfTheCancelZone) {
  struct Case {
    const char* script;
    Events expect;
  };
  // The two numbers are an offset from the named object. (300, 5) falls in the cancel zone; (0,
  // 120) is outside it.
  const Case cases[] = {
      {"drag Canvas/stick 300 5", {"touch", "move start", "cancel", "move end", "up"}},
      {"drag Canvas/stick 0 120", {"touch", "move start", "move end", "up"}},
  };
  // Keeps the move going until the release, so the list shows the cancel ahead of the move's end.
  stick->moveEndAtCenter = false;
  for (const Case& c : cases) {
    events.clear();
    EXPECT_TRUE(script::run(app, c.script, "test", 1.0f / 60));
    EXPECT_EQ(events, c.expect) << c.script;
  }
  zone->gameObject()->setActive(false);  // a hidden zone cancels nothing
  events.clear();
  EXPECT_TRUE(script::run(app, "drag Canvas/stick 300 5", "test", 1.0f / 60));
  EXPECT_EQ(events, (Events{"touch", "move start", "move end", "up"}));
}

}  // namespace
}  // namespace engine
