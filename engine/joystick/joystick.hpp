#pragma once
// A touch stick of the HUD: a round area (its RectTransform, with a raycast-target image so it
// takes touches) and a knob that follows the finger within `radius`. Per touch it tells:
//
//   touchStarted   the finger went down on the stick
//   moveStarted    the finger left the dead zone round the centre (the stick starts moving)
//   dragged(dir)   each move while moving; dir is the knob's offset over the radius (length <= 1)
//   moveEnded      the stick stops moving: the finger was lifted, or went back into the dead zone
//                  when moveEndAtCenter is set
//   touchEnded     the finger was lifted, whether the stick moved or not (a tap gives touchStarted
//                  and touchEnded only)
//
// One finger at a time. While `activated` is off (or the component is disabled) the stick takes
// no touches; switching it off during a touch drops that touch, ending a move under way, so
// whatever the stick drives stops.
//
//   auto* stick = hud->find("stick_move")->getComponent<engine::Joystick>();
//   stick->dragged.addListener([&](engine::Vec2 dir) { player.move(dir); });
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine {

class Joystick : public Component,
                 public ui::PointerDownHandler,
                 public ui::InitializePotentialDragHandler,
                 public ui::DragHandler,
                 public ui::PointerUpHandler {
 public:
  float radius = 60;      // UI pixels the knob may go from the centre
  float deadZone = 0.1f;  // part of the radius the finger must pass before the stick moves
  bool moveEndAtCenter = true;
  Ref<ui::RectTransform> knob;  // optional: the picture that follows the finger

  ui::UiEvent<> touchStarted;
  ui::UiEvent<> moveStarted;
  ui::UiEvent<Vec2> dragged;
  ui::UiEvent<> moveEnded;
  ui::UiEvent<> touchEnded;

  bool activated() const { return activated_; }
  void setActivated(bool on);
  bool isTouched() const { return pointer_ >= 0; }
  bool isMoving() const { return moving_; }
  Vec2 direction() const { return direction_; }
  // Where the finger was (UI space) when the last touch ended, or where it is during a touch.
  Vec2 dragEndPosition() const { return lastPosition_; }

  // Drops the touch under way, as switching the stick off does.
  void resetStick();

  void onPointerDown(ui::PointerEventData& event) override;
  void onInitializePotentialDrag(ui::PointerEventData& event) override;
  void onDrag(ui::PointerEventData& event) override;
  void onPointerUp(ui::PointerEventData& event) override;

  static void reflect(Fields<Joystick>& f);

 protected:
  void onDisable() override;
  // Called on release before the move ends; the attack stick tests its cancel zone here.
  virtual void released(Vec2 uiPoint);

 private:
  void follow(Vec2 uiPoint);
  void placeKnob(Vec2 offset);

  bool activated_ = true;
  int pointer_ = -1;
  bool moving_ = false;
  Vec2 direction_{};
  Vec2 lastPosition_{};
};

}  // namespace engine
