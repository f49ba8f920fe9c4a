#pragma once
// The rectangle of a UI object, laid out against its parent's rectangle.
//
// anchorMin/anchorMax are fractions of the parent's rectangle; pivot is the fraction of this
// rectangle that its position refers to; size = parent size x (anchorMax - anchorMin) +
// sizeDelta; anchoredPosition is the pivot's offset from the anchor point. All in UI space
// (logical pixels, y up; see ui_space.hpp).
//
// The object's Transform keeps the local position (the pivot relative to the parent's pivot),
// so tweens and code that move the transform and code that sets anchoredPosition agree. When
// the parent's rectangle changes, the anchored position is kept and the local position follows,
// at the next layout pass (each frame before drawing and input) or when it is read.
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"

namespace engine::ui {

enum class Axis { Horizontal, Vertical };

class RectTransform : public Component {
 public:
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void setAnchorMin(Vec2 v);
  void setAnchorMax(Vec2 v);
  void setAnchors(Vec2 min, Vec2 max);
  void setPivot(Vec2 v);
  void setSizeDelta(Vec2 v);

  Vec2 anchoredPosition();
  void setAnchoredPosition(Vec2 p);

  // Edges relative to the anchors: offsetMin is the lower-left corner, offsetMax the upper-right.
  Vec2 offsetMin();
  Vec2 offsetMax();
  void setOffsetMin(Vec2 v);
  void setOffsetMax(Vec2 v);

  // Size along one axis with the anchors as they are (changes sizeDelta).
  void setSizeWithCurrentAnchors(Axis axis, float size);

  // This rectangle in its own local space: x, y is the lower-left corner relative to the pivot.
  Rect rect() const;
  Vec2 size() const;
  float width() const { return size().x; }
  float height() const { return size().y; }

  // The four corners in UI space (world): lower-left, upper-left, upper-right, lower-right.
  void worldCorners(Vec2 (&out)[4]) const;
  Vec2 worldCenter() const;
  // True when a UI-space point lies inside the rectangle (with rotation and scale).
  bool containsScreenPoint(Vec2 uiPoint) const;
  Vec2 screenPointToLocal(Vec2 uiPoint) const;

  // Brings the local position and the anchored position into agreement (the layout pass does
  // this top-down every frame).
  void sync();

  // The parent's RectTransform, if the parent has one.
  RectTransform* parentRect() const;

  static void reflect(Fields<RectTransform>& f);

 protected:
  void awake() override;
  void onDestroy() override;

 private:
  Vec2 anchorReference() const;
  void applyAnchored();
  // Some rectangle's size may be other than it was: every kept size is worked out again.
  static void sizesChanged() { ++s_sizeChanges; }

  // Sizes are read many times a pass and each is worked out from every ancestor's; one is kept
  // until a size, an anchor or a parent changes anywhere.
  static inline uint64_t s_sizeChanges = 1;
  mutable uint64_t sizeKeptAt_ = 0, sizeKeptParents_ = 0;
  mutable Vec2 sizeKept_{};

  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  Vec2 anchored_{};
  Vec2 syncedLocal_{};
  bool synced_ = false;
  bool anchoredFromData_ = false;  // set by a layout before the object had its parent
  // The parent's rectangle as last found, with the object it was found on: layout and drawing ask
  // for it many times a frame, and looking it up is a search of the parent's components.
  mutable const GameObject* parentOfCache_ = nullptr;
  mutable Ref<RectTransform> parentRectCache_;
};

// The RectTransform of an object, or null.
RectTransform* rectOf(const GameObject* object);

}  // namespace engine::ui
