/*
 * Scrolls by moving the content rectangle, with limits worked out from two boxes, view and
 * content, both in the viewport's local space. Drag and wheel handlers place the content directly;
 * lateUpdate then springs or coasts it while no drag is on, measures the speed during one, and
 * passes changes to the scrollbars and listeners. A scrollbar moved by the user comes back in
 * through setNormalizedOnAxis. The boxes are cached, so updateBounds has to run before
 * calculateOffset or the normalized positions use them.
 */
#include "engine/ui/scroll_rect.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

namespace engine::ui {
namespace {

float& axisOf(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float axisOf(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far content pulled past its edge by `over` shows: less and less the further it goes.
float rubberDelta(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  // With a view of 200, a pull of 100 shows as about 43; the result approaches viewSize as the
  // pull grows and keeps the sign of over.
  return (1 - (1 / ((std::fabs(over) * 0.55f / viewSize) + 1))) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// One step of a critically damped spring towards target; velocity is read and rewritten, so the
// caller keeps it between frames. The decay factor approximates exp(-x).
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // A step that reaches or passes the target lands exactly on it with no speed left, so the spring
  // cannot swing to the other side.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = dt > 0 ? (output - target) / dt : 0;
  }
  return output;
}

bool approxEqual(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f; }

}  // namespace

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.get()) return v;
  return rectOf(gameObject());
}

void ScrollRect::setHorizontalScrollbar(Scrollbar* s) {
  // Without this a replaced bar would go on scrolling this view.
  if (Scrollbar* old = horizontalScrollbar_.get()) old->onValueChanged.removeListener(horizontalBarToken_);
  horizontalScrollbar_ = s;
  if (s) horizontalBarToken_ = s->onValueChanged.addListener([this](float v) { setNormalizedOnAxis(v, 0); });
}

void ScrollRect::setVerticalScrollbar(Scrollbar* s) {
  if (Scrollbar* old = verticalScrollbar_.get()) old->onValueChanged.removeListener(verticalBarToken_);
  verticalScrollbar_ = s;
  if (s) verticalBarToken_ = s->onValueChanged.addListener([this](float v) { setNormalizedOnAxis(v, 1); });
}

void ScrollRect::start() {
  // Scrollbars named by the layout listen from the start.
  Scrollbar* h = horizontalScrollbar_.get();
  Scrollbar* v = verticalScrollbar_.get();
  horizontalScrollbar_ = nullptr;
  verticalScrollbar_ = nullptr;
  setHorizontalScrollbar(h);
  setVerticalScrollbar(v);
}

// A view switched off in mid-drag must not come back still dragging or coasting.
void ScrollRect::onDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::updateBounds() {
  RectTransform* view = viewport();
  RectTransform* c = content_.get();
  if (!view) return;
  Rect vr = view->rect();
  viewBounds_ = {{vr.x, vr.y}, {vr.x + vr.w, vr.y + vr.h}};
  if (!c) {
    contentBounds_ = viewBounds_;
    return;
  }
  Vec2 corners[4];
  c->worldCorners(corners);
  // The corners go through world space, so the content's own scale and rotation count; the result
  // is the upright box around them.
  Affine toView = view->transform().worldToLocal();
  Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vec2 hi{-lo.x, -lo.y};
  for (const Vec2& w : corners) {
    Vec2 p = toView.apply(w);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Content smaller than the view behaves as if it were as large, placed by its pivot.
  const Vec2 pivot = c->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    // With a view 300 high and content 200 high with pivot y 1, excess is 100: lo drops by 100 and
    // hi stays, so the content rests against the top edge.
    const float excess = axisOf(viewBounds_.size(), axis) - (axisOf(hi, axis) - axisOf(lo, axis));
    if (excess <= 0) continue;
    const float p = axisOf(pivot, axis);
    axisOf(lo, axis) -= excess * p;
    axisOf(hi, axis) += excess * (1 - p);
  }
  contentBounds_ = {lo, hi};
}

// Returns the correction that brings the content's edges back to the view after a move by delta.
// It is zero on an axis that is switched off or has no gap, and on both when movement is
// Unrestricted.
Vec2 ScrollRect::calculateOffset(Vec2 delta) const {
  Vec2 offset{};
  if (movementType == MovementType::Unrestricted) return offset;
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    const float lo = axisOf(contentBounds_.min, axis) + axisOf(delta, axis);
    const float hi = axisOf(contentBounds_.max, axis) + axisOf(delta, axis);
    const float viewLo = axisOf(viewBounds_.min, axis), viewHi = axisOf(viewBounds_.max, axis);
    // View from 0 and content from 20 leave a gap of 20 at the low end, giving -20. updateBounds
    // makes the content at least as large as the view, so closing one gap does not open the other.
    if (lo > viewLo + 0.001f) axisOf(offset, axis) = viewLo - lo;
    else if (hi < viewHi - 0.001f) axisOf(offset, axis) = viewHi - hi;
  }
  return offset;
}

void ScrollRect::setContentPosition(Vec2 position) {
  RectTransform* c = content_.get();
  if (!c) return;
  Vec2 current = c->anchoredPosition();
  // A locked axis keeps its present coordinate whatever the caller asked for.
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position != current) {
    c->setAnchoredPosition(position);
    updateBounds();
  }
}

bool ScrollRect::localCursor(Vec2 uiPoint, Vec2& out) const {
  RectTransform* view = viewport();
  if (!view) return false;
  out = view->screenPointToLocal(uiPoint);
  return true;
}

void ScrollRect::onInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::onBeginDrag(PointerEventData& event) {
  if (!isActiveAndEnabled() || !content_) return;
  updateBounds();
  if (!localCursor(event.position, pointerStart_)) return;
  contentStart_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::onDrag(PointerEventData& event) {
  if (!dragging_ || !isActiveAndEnabled() || !content_) return;
  Vec2 cursor;
  if (!localCursor(event.position, cursor)) return;
  updateBounds();
  // Measured from where the drag began, not from the last event, so edge corrections do not add up
  // and the content meets the finger again when it returns.
  Vec2 position = contentStart_ + (cursor - pointerStart_);
  Vec2 offset = calculateOffset(position - content_->anchoredPosition());
  position += offset;
  // The offset has just put the content back on its edge; Elastic gives part of the pull back. At
  // 100 past the edge in a view of 200, offset is -100 and rubberDelta about -43, so the content
  // ends 43 past.
  if (movementType == MovementType::Elastic) {
    if (offset.x != 0) position.x -= rubberDelta(offset.x, viewBounds_.size().x);
    if (offset.y != 0) position.y -= rubberDelta(offset.y, viewBounds_.size().y);
  }
  setContentPosition(position);
}

void ScrollRect::onEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::onScroll(PointerEventData& event) {
  if (!isActiveAndEnabled() || !content_) return;
  updateBounds();
  // Wheel up shows what lies above: the content moves down; a horizontal-only view scrolls sideways.
  Vec2 delta{0, -event.scrollDelta * kWheelStep * scrollSensitivity};
  // One wheel step up gives delta.y -30 at sensitivity 1, which becomes x +30: the content moves
  // right and shows what lies to its left.
  if (horizontal && !vertical) delta = {-delta.y, 0};
  Vec2 position = content_->anchoredPosition() + delta;
  // Elastic content may overshoot here; lateUpdate springs it back.
  if (movementType == MovementType::Clamped) position += calculateOffset(position - content_->anchoredPosition());
  setContentPosition(position);
}

void ScrollRect::lateUpdate() {
  RectTransform* c = content_.get();
  if (!c) return;
  updateBounds();
  const float dt = Time::unscaledDeltaTime();
  const Vec2 offset = calculateOffset({});
  if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{}) && dt > 0) {
    Vec2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && axisOf(offset, axis) != 0) {
        float speed = axisOf(velocity_, axis);
        float at = axisOf(position, axis);
        axisOf(position, axis) = smoothDamp(at, at + axisOf(offset, axis), speed, elasticity, dt);
        // Speeds below 1 count as rest; a decaying speed would otherwise linger and keep this
        // block busy.
        if (std::fabs(speed) < 1) speed = 0;
        axisOf(velocity_, axis) = speed;
      } else if (inertia) {
        float& v = axisOf(velocity_, axis);
        // The power of dt makes the loss depend on time, not on frame count: at rate 0.135, a
        // speed of 1000 falls to about 367 after half a second.
        v *= std::pow(decelerationRate, dt);
        if (std::fabs(v) < 1) v = 0;
        axisOf(position, axis) += v * dt;
      } else {
        axisOf(velocity_, axis) = 0;
      }
    }
    if (movementType == MovementType::Clamped) position += calculateOffset(position - c->anchoredPosition());
    setContentPosition(position);
  }
  if (dragging_ && inertia && dt > 0) {
    // prevPosition_ still holds the last recorded position here, so it may only be updated further
    // down.
    Vec2 now = (c->anchoredPosition() - prevPosition_) / dt;
    // Blending evens out jerky frames: at dt 0.02 the new speed counts for a fifth. The cap at 1
    // keeps long frames from overshooting it.
    velocity_ = lerp(velocity_, now, std::min(1.0f, dt * 10));
  }
  const Vec2 position = c->anchoredPosition();
  // The boxes are compared as well, because a resized view or content changes the scrollbars even
  // when the content stays put.
  const bool moved = !hasPrev_ || !approxEqual(position, prevPosition_) || !approxEqual(viewBounds_.min, prevView_.min) ||
                     !approxEqual(viewBounds_.max, prevView_.max) || !approxEqual(contentBounds_.min, prevContent_.min) ||
                     !approxEqual(contentBounds_.max, prevContent_.max);
  if (moved) {
    updateScrollbars(offset);
    // The first pass only fills the scrollbars and the previous values; listeners hear of later
    // changes.
    if (hasPrev_) onValueChanged.invoke(normalizedPosition());
    prevPosition_ = position;
    prevView_ = viewBounds_;
    prevContent_ = contentBounds_;
    hasPrev_ = true;
  }
}

Vec2 ScrollRect::normalizedPosition() {
  updateBounds();
  Vec2 out;
  for (int axis = 0; axis < 2; ++axis) {
    const float contentSize = axisOf(contentBounds_.size(), axis), viewSize = axisOf(viewBounds_.size(), axis);
    const float viewLo = axisOf(viewBounds_.min, axis), contentLo = axisOf(contentBounds_.min, axis);
    // Nothing is hidden, so there is no range to divide by and the answer is one end or the other.
    if (contentSize <= viewSize + 0.001f) axisOf(out, axis) = viewLo > contentLo + 0.001f ? 1.0f : 0.0f;
    else axisOf(out, axis) = (viewLo - contentLo) / (contentSize - viewSize);
  }
  return out;
}

void ScrollRect::setNormalizedPosition(Vec2 p) {
  setNormalizedOnAxis(p.x, 0);
  setNormalizedOnAxis(p.y, 1);
}

void ScrollRect::setNormalizedOnAxis(float value, int axis) {
  RectTransform* c = content_.get();
  if (!c) return;
  updateBounds();
  const float hidden = axisOf(contentBounds_.size(), axis) - axisOf(viewBounds_.size(), axis);
  // The inverse of normalizedPosition: value 0.75 with 200 hidden puts the content's low edge 150
  // below the view's.
  const float wantedLo = axisOf(viewBounds_.min, axis) - value * hidden;
  const float shift = wantedLo - axisOf(contentBounds_.min, axis);
  if (std::fabs(shift) <= 0.01f) return;
  Vec2 local = c->transform().localPosition();
  axisOf(local, axis) += shift;
  c->transform().setLocalPosition(local);
  // Leftover speed would carry the content away from the position just set.
  axisOf(velocity_, axis) = 0;
  updateBounds();
}

void ScrollRect::updateScrollbars(Vec2 offset) {
  const Vec2 normalized = normalizedPosition();
  auto update = [&](Scrollbar* bar, int axis) {
    if (!bar) return;
    const float contentSize = axisOf(contentBounds_.size(), axis);
    // The handle shrinks while content is pulled past its edge: a view of 100 over content of 400
    // gives 0.25, but 0.2 when pulled 20 too far.
    const float size = contentSize > 0 ? clamp01((axisOf(viewBounds_.size(), axis) - std::fabs(axisOf(offset, axis))) / contentSize) : 1;
    bar->setSize(size);
    // A notifying call would come back through setNormalizedOnAxis, which zeroes the velocity and
    // would cut inertia short.
    bar->setValueWithoutNotify(axisOf(normalized, axis));
  };
  update(horizontalScrollbar_.get(), 0);
  update(verticalScrollbar_.get(), 1);
}

void ScrollRect::reflect(Fields<ScrollRect>& f) {
  f.add("content", &ScrollRect::content_)
      .add("viewport", &ScrollRect::viewport_)
      .add("horizontal", &ScrollRect::horizontal)
      .add("vertical", &ScrollRect::vertical)
      .add("movementType", &ScrollRect::movementType)
      .add("elasticity", &ScrollRect::elasticity)
      .add("inertia", &ScrollRect::inertia)
      .add("decelerationRate", &ScrollRect::decelerationRate)
      .add("scrollSensitivity", &ScrollRect::scrollSensitivity)
      .add("horizontalScrollbar", &ScrollRect::horizontalScrollbar_)
      .add("verticalScrollbar", &ScrollRect::verticalScrollbar_);
}

ENGINE_COMPONENT(ScrollRect)

}  // namespace engine::ui
