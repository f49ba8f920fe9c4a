/*
 * Keeps value and size within 0..1 when they are set and shows them through the handle's anchors,
 * as fractions of its parent. Dragging runs the same sum backwards, from pointer to value.
 * Listeners are called only after the handle has moved.
 */
#include "engine/ui/scrollbar.hpp"

#include "engine/core/component_registry.hpp"

namespace engine::ui {

void Scrollbar::set(float v, bool notify) {
  v = clamp01(v);
  const bool changed = v != value_;
  value_ = v;
  updateVisuals();
  if (changed && notify) onValueChanged.invoke(value_);
}

void Scrollbar::setSize(float s) {
  size_ = clamp01(s);
  updateVisuals();
}

void Scrollbar::updateVisuals() {
  RectTransform* handle = handleRect_.get();
  if (!handle) return;
  // The handle travels over the room its size leaves: size 0.2 and value 0.5 span 0.4 to 0.6.
  const float start = (reversed() ? 1 - value_ : value_) * (1 - size_);
  Vec2 lo{0, 0}, hi{1, 1};
  if (vertical()) {
    lo.y = start;
    hi.y = start + size_;
  } else {
    lo.x = start;
    hi.x = start + size_;
  }
  handle->setAnchors(lo, hi);
}

void Scrollbar::onBeginDrag(PointerEventData& event) {
  RectTransform* handle = handleRect_.get();
  // Keeping the grab point stops the handle from jumping its centre to the pointer.
  dragOffset_ = handle ? event.position - handle->worldCenter() : Vec2{};
}

void Scrollbar::onDrag(PointerEventData& event) {
  if (!isInteractable()) return;
  RectTransform* handle = handleRect_.get();
  RectTransform* area = handle ? handle->parentRect() : nullptr;
  if (!area) return;
  Rect r = area->rect();
  Vec2 local = area->screenPointToLocal(event.position - dragOffset_);
  const float room = (vertical() ? r.h : r.w) * (1 - size_);
  // A handle that fills the track has nowhere to go, and room is a divisor below.
  if (room <= 0) return;
  const float handleHalf = (vertical() ? r.h : r.w) * size_ / 2;
  float t = vertical() ? (local.y - r.y - handleHalf) / room : (local.x - r.x - handleHalf) / room;
  setValue(reversed() ? 1 - t : t);
}

void Scrollbar::reflect(Fields<Scrollbar>& f) {
  f.inherit<Selectable>()
      .add("value", &Scrollbar::value_)
      .add("size", &Scrollbar::size_)
      .add("direction", &Scrollbar::direction)
      .add("handleRect", &Scrollbar::handleRect_);
}

ENGINE_COMPONENT(Scrollbar)

}  // namespace engine::ui
