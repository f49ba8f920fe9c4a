/*
 * Turns pointer events into stick events for one tracked finger, whose id is held in pointer_ (-1
 * when there is none). A press claims the finger, drags go through follow(), which places the knob
 * and decides whether the stick is moving, and a release ends in resetStick(). Listeners run in
 * the middle of these steps and may change the stick's state, so it is checked again before going
 * on.
 */
#include "engine/joystick/joystick.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"

namespace engine {

void Joystick::setActivated(bool on) {
  if (activated_ == on) return;
  activated_ = on;
  if (!on) resetStick();
}

void Joystick::resetStick() {
  const bool wasMoving = moving_;
  pointer_ = -1;
  moving_ = false;
  direction_ = {};
  placeKnob({});
  // Raised after the state is cleared, so listeners find the stick at rest.
  if (wasMoving) moveEnded.invoke();
}

void Joystick::onPointerDown(ui::PointerEventData& event) {
  if (!activated_ || isTouched()) return;
  pointer_ = event.pointerId;
  lastPosition_ = event.position;
  touchStarted.invoke();
  // A listener may have dropped the touch (or switched the stick off) at once.
  if (pointer_ == event.pointerId) follow(event.position);
}

void Joystick::onInitializePotentialDrag(ui::PointerEventData& event) {
  // The stick answers the first pixel of movement, not only moves past the drag threshold.
  if (event.pointerId == pointer_) event.useDragThreshold = false;
}

void Joystick::onDrag(ui::PointerEventData& event) {
  if (event.pointerId == pointer_) follow(event.position);
}

void Joystick::onPointerUp(ui::PointerEventData& event) {
  if (event.pointerId != pointer_) return;
  lastPosition_ = event.position;
  const Ref<Component> self(this);
  released(event.position);
  // A listener run by released() may have destroyed the component or dropped the touch; touchEnded
  // is then not raised.
  if (!self || pointer_ != event.pointerId) return;
  resetStick();
  if (self) touchEnded.invoke();
}

void Joystick::released(Vec2) {}

void Joystick::follow(Vec2 uiPoint) {
  lastPosition_ = uiPoint;
  auto* rect = ui::rectOf(gameObject());
  if (!rect || radius <= 0) return;
  Vec2 offset = rect->screenPointToLocal(uiPoint) - rect->rect().center();
  const float len = length(offset);
  // A finger beyond the radius keeps its direction but the knob stops at the edge: with radius 60,
  // (90, 0) becomes (60, 0) and the direction (1, 0).
  if (len > radius) offset = offset * (radius / len);
  placeKnob(offset);
  direction_ = offset / radius;
  // With the default radius and dead zone the finger must be more than 6 pixels from the centre.
  const bool outside = len > deadZone * radius;
  const Ref<Component> self(this);
  if (!moving_ && outside) {
    moving_ = true;
    moveStarted.invoke();
  } else if (moving_ && !outside && moveEndAtCenter) {
    moving_ = false;
    moveEnded.invoke();
    return;
  }
  if (self && moving_) dragged.invoke(direction_);
}

void Joystick::placeKnob(Vec2 offset) {
  if (ui::RectTransform* k = knob.get()) k->setAnchoredPosition(offset);
}

void Joystick::onDisable() { resetStick(); }

void Joystick::reflect(Fields<Joystick>& f) {
  f.add("radius", &Joystick::radius)
      .add("deadZone", &Joystick::deadZone)
      .add("moveEndAtCenter", &Joystick::moveEndAtCenter)
      .add("knob", &Joystick::knob)
      .add("activated", &Joystick::activated_);
}

ENGINE_COMPONENT(Joystick)

}  // namespace engine
