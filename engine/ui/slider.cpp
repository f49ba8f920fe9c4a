/*
 * Brings each requested value into range, shows it by moving the anchors of the fill and handle,
 * and reports changes to listeners. Setters and finger input both end in set(), which clamps,
 * stores, redraws and then notifies. Pointer positions become a 0..1 fraction of an area and then
 * a value. The same axis and reversal tests serve drawing and input, so the handle lands under the
 * finger.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"

namespace engine::ui {

// std::clamp needs ordered bounds, so a range given backwards, such as 10 to 0, is sorted first.
float Slider::clampValue(float v) const {
  float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  v = std::clamp(v, lo, hi);
  return wholeNumbers_ ? std::round(v) : v;
}

void Slider::set(float v, bool notify) {
  v = clampValue(v);
  const bool changed = v != value_;
  value_ = v;
  // Runs even if the value stayed the same, because the range may have moved: raising the maximum
  // from 1 to 2 at value 1 takes the handle from the end to the middle.
  updateVisuals();
  if (changed && notify) onValueChanged.invoke(value_);
}

void Slider::setMinValue(float v) {
  minValue_ = v;
  set(value_, true);
}

void Slider::setMaxValue(float v) {
  maxValue_ = v;
  set(value_, true);
}

void Slider::setWholeNumbers(bool on) {
  wholeNumbers_ = on;
  set(value_, true);
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero. A backwards range works: from 10 to 0, value 2.5 gives
  // -7.5 / -10 = 0.75.
  if (maxValue_ == minValue_) return 0;
  return clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::setNormalizedValue(float t) { setValue(lerpf(minValue_, maxValue_, t)); }

void Slider::onEnable() {
  // The base class goes first; then the stored value is clamped and shown without calling
  // listeners, since reflect() binds the fields directly, past set().
  Selectable::onEnable();
  set(value_, false);
}

void Slider::updateVisuals() {
  const float t = normalizedValue();
  const int axis = vertical() ? 1 : 0;
  if (RectTransform* fill = fillRect_.get()) {
    Vec2 lo{0, 0}, hi{1, 1};
    // At t = 0.25 a reversed fill spans 0.75 to 1, a forward one 0 to 0.25.
    if (reversed()) (axis == 0 ? lo.x : lo.y) = 1 - t;
    else (axis == 0 ? hi.x : hi.y) = t;
    fill->setAnchors(lo, hi);
  }
  // Both handle anchors meet at one point along the axis and stay 0 to 1 across it.
  if (RectTransform* handle = handleRect_.get()) {
    Vec2 lo{0, 0}, hi{1, 1};
    float at = reversed() ? 1 - t : t;
    (axis == 0 ? lo.x : lo.y) = at;
    (axis == 0 ? hi.x : hi.y) = at;
    handle->setAnchors(lo, hi);
  }
}

void Slider::setFromPointer(Vec2 uiPoint) {
  // The area the value spans: the handle's or the fill's parent, else the slider itself.
  RectTransform* area = nullptr;
  if (RectTransform* h = handleRect_.get()) area = h->parentRect();
  if (!area)
    if (RectTransform* f = fillRect_.get()) area = f->parentRect();
  if (!area) area = rectOf(gameObject());
  if (!area) return;
  Rect r = area->rect();
  Vec2 local = area->screenPointToLocal(uiPoint);
  // Subtracting the rectangle's own edge makes the fraction start there: x -100, width 200 and a
  // local x of 50 give 0.75. A size of zero gives 0 instead of a division.
  float t = vertical() ? (r.h > 0 ? (local.y - r.y) / r.h : 0) : (r.w > 0 ? (local.x - r.x) / r.w : 0);
  t = clamp01(t);
  // Mirrors the fraction back, undoing the reversal in updateVisuals().
  setNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::onPointerDown(PointerEventData& event) {
  Selectable::onPointerDown(event);
  if (isInteractable()) setFromPointer(event.position);
}

void Slider::onInitializePotentialDrag(PointerEventData& event) { event.useDragThreshold = false; }

void Slider::onDrag(PointerEventData& event) {
  // Checked on each drag event, as the control may be switched off while the finger is down.
  if (isInteractable()) setFromPointer(event.position);
}

void Slider::reflect(Fields<Slider>& f) {
  f.inherit<Selectable>()
      .add("minValue", &Slider::minValue_)
      .add("maxValue", &Slider::maxValue_)
      .add("wholeNumbers", &Slider::wholeNumbers_)
      .add("value", &Slider::value_)
      .add("direction", &Slider::direction)
      .add("fillRect", &Slider::fillRect_)
      .add("handleRect", &Slider::handleRect_);
}

ENGINE_COMPONENT(Slider)

}  // namespace engine::ui
