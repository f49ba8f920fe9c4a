/*
 * Works out a UI rectangle from its parent's and keeps the anchored position and the Transform's
 * local position in step. Sizes are derived up the parent chain and kept until a shared counter
 * says that something changed. Positions go through sync, which finds out which side moved last. A
 * setter that moves the anchor point has to sync first, then change its field, then call
 * applyAnchored.
 */
#include "engine/ui/rect_transform.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"

namespace engine::ui {

RectTransform* rectOf(const GameObject* object) { return object ? object->getComponent<RectTransform>() : nullptr; }

RectTransform* RectTransform::parentRect() const {
  GameObject* go = gameObject();
  GameObject* parent = go ? go->parent() : nullptr;
  if (!parent) return nullptr;
  // A found rectangle is kept while the parent stays and the rectangle lives; none found is
  // looked for again, since the parent may gain one.
  if (parent == parentOfCache_)
    if (RectTransform* cached = parentRectCache_.get()) return cached;
  RectTransform* found = rectOf(parent);
  parentOfCache_ = parent;
  parentRectCache_ = found;
  return found;
}

// The kept size holds while neither counter has moved; any size or parent change makes each
// rectangle work its own out again on its next read. A parent 800 wide with anchors 0 and 1 and a
// sizeDelta of -20 gives 780; with no parent rectangle the size is sizeDelta.
Vec2 RectTransform::size() const {
  if (sizeKeptAt_ == s_sizeChanges && sizeKeptParents_ == GameObject::parentChanges()) return sizeKept_;
  Vec2 parentSize{};
  if (RectTransform* p = parentRect()) parentSize = p->size();
  sizeKept_ = scaled(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
  sizeKeptAt_ = s_sizeChanges;
  sizeKeptParents_ = GameObject::parentChanges();
  return sizeKept_;
}

// A rectangle that appears or goes changes what its children measure against, so kept sizes are
// dropped in both cases.
void RectTransform::awake() { sizesChanged(); }

void RectTransform::onDestroy() { sizesChanged(); }

Rect RectTransform::rect() const {
  Vec2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// The point anchoredPosition is measured from, in the parent's local space: the pivot's fraction
// of the way between the anchors. In a parent spanning -100 to 100, anchors 0 and 1 with pivot
// 0.25 give -50.
Vec2 RectTransform::anchorReference() const {
  RectTransform* p = parentRect();
  if (!p) return {};
  Rect pr = p->rect();
  Vec2 parentMin{pr.x, pr.y}, parentSize{pr.w, pr.h};
  Vec2 lo = parentMin + scaled(parentSize, anchorMin_);
  Vec2 hi = parentMin + scaled(parentSize, anchorMax_);
  return lo + scaled(hi - lo, pivot_);
}

void RectTransform::applyAnchored() {
  if (!gameObject()) return;
  Vec2 local = anchorReference() + anchored_;
  transform().setLocalPosition(local);
  // Remembering what was written lets sync tell this write from a later move of the transform.
  syncedLocal_ = local;
  synced_ = true;
}

void RectTransform::sync() {
  if (!gameObject()) return;
  Vec2 local = transform().localPosition();
  // On the first sync a position set as data wins over the transform's; without one, the anchored
  // position is read from where the transform stands.
  if (!synced_) {
    synced_ = true;
    if (anchoredFromData_) {
      applyAnchored();
      return;
    }
    anchored_ = local - anchorReference();
    syncedLocal_ = local;
    return;
  }
  if (local != syncedLocal_) {  // moved through the transform
    anchored_ = local - anchorReference();
    syncedLocal_ = local;
  } else {
    applyAnchored();  // follow the parent's rectangle
  }
}

Vec2 RectTransform::anchoredPosition() {
  sync();
  return anchored_;
}

// There is no sync here, so a move made through the transform since the last one is overwritten.
void RectTransform::setAnchoredPosition(Vec2 p) {
  anchored_ = p;
  if (gameObject() && gameObject()->parent()) {
    applyAnchored();
  } else {
    // Without an object there is no transform to write, so the value waits for the first sync.
    // With an object but no parent it is applied at once, measured from the origin.
    anchoredFromData_ = true;
    synced_ = false;
    if (gameObject()) applyAnchored();
  }
}

void RectTransform::setAnchorMin(Vec2 v) { setAnchors(v, anchorMax_); }

void RectTransform::setAnchorMax(Vec2 v) { setAnchors(anchorMin_, v); }

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
  // Turns a pending transform move into an anchored position while the old anchors still hold.
  // That position is then kept, so the object shifts along with its anchor point.
  sync();
  if (min != anchorMin_ || max != anchorMax_) sizesChanged();
  anchorMin_ = min;
  anchorMax_ = max;
  applyAnchored();
}

void RectTransform::setPivot(Vec2 v) {
  sync();
  pivot_ = v;
  applyAnchored();
}

// The pivot stays where it is, so the rectangle grows around it and its own position needs no
// update.
void RectTransform::setSizeDelta(Vec2 v) {
  if (v != sizeDelta_) sizesChanged();
  sizeDelta_ = v;
}

Vec2 RectTransform::offsetMin() { return anchoredPosition() - scaled(sizeDelta_, pivot_); }
Vec2 RectTransform::offsetMax() { return anchoredPosition() + scaled(sizeDelta_, Vec2{1, 1} - pivot_); }

// Moves the lower-left corner and leaves the upper-right in place. Width 100 centred on 0 runs
// from -50 to 50; setting -70 makes the width 120 and the position -10, so the right edge stays at
// 50. offsetMin has already synced, which makes anchored_ current below.
void RectTransform::setOffsetMin(Vec2 v) {
  Vec2 offset = v - offsetMin();
  setSizeDelta(sizeDelta_ - offset);
  setAnchoredPosition(anchored_ + scaled(offset, Vec2{1, 1} - pivot_));
}

void RectTransform::setOffsetMax(Vec2 v) {
  Vec2 offset = v - offsetMax();
  setSizeDelta(sizeDelta_ + offset);
  setAnchoredPosition(anchored_ + scaled(offset, pivot_));
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float value) {
  Vec2 parentSize{};
  if (RectTransform* p = parentRect()) parentSize = p->size();
  Vec2 delta = sizeDelta_;
  if (axis == Axis::Horizontal) delta.x = value - parentSize.x * (anchorMax_.x - anchorMin_.x);
  else delta.y = value - parentSize.y * (anchorMax_.y - anchorMin_.y);
  setSizeDelta(delta);
}

void RectTransform::worldCorners(Vec2 (&out)[4]) const {
  Rect r = rect();
  Affine m = transform().localToWorld();
  out[0] = m.apply({r.x, r.y});
  out[1] = m.apply({r.x, r.y + r.h});
  out[2] = m.apply({r.x + r.w, r.y + r.h});
  out[3] = m.apply({r.x + r.w, r.y});
}

Vec2 RectTransform::worldCenter() const {
  Rect r = rect();
  return transform().localToWorld().apply({r.x + r.w / 2, r.y + r.h / 2});
}

Vec2 RectTransform::screenPointToLocal(Vec2 uiPoint) const { return transform().worldToLocal().apply(uiPoint); }

// Testing in local space lets a rotated rectangle use a plain range check. The edges count as
// inside, so two touching rectangles can both contain a point.
bool RectTransform::containsScreenPoint(Vec2 uiPoint) const {
  Vec2 p = screenPointToLocal(uiPoint);
  Rect r = rect();
  return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}

void RectTransform::reflect(Fields<RectTransform>& f) {
  f.add("anchorMin", &RectTransform::anchorMin_)
      .add("anchorMax", &RectTransform::anchorMax_)
      .add("pivot", &RectTransform::pivot_)
      .add("sizeDelta", &RectTransform::sizeDelta_)
      .setter<Vec2>("anchoredPosition", [](RectTransform& r, const Vec2& v) {
        // Only stored here, because the parent's rectangle may not be known yet; the next sync
        // applies it.
        r.anchored_ = v;
        r.anchoredFromData_ = true;
        r.synced_ = false;
      });
}

ENGINE_COMPONENT(RectTransform)

}  // namespace engine::ui

