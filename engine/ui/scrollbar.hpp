/*
 * Holds the state of a bar that code and pointer can both move. Both value setters share set;
 * setValue notifies listeners of a change, while setValueWithoutNotify lets an owner mirror its
 * own position without being called back. The handle is optional, and value and size work without
 * it.
 */
#pragma once
// A bar whose handle shows how much of a scroll view is visible (size) and where (value, 0..1);
// dragging the handle scrolls.
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine::ui {

class Scrollbar : public Selectable, public DragHandler, public BeginDragHandler {
 public:
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  void setValue(float v) { set(v, true); }
  void setValueWithoutNotify(float v) { set(v, false); }
  float size() const { return size_; }
  void setSize(float s);

  // Assigning this does not move the handle by itself; the next updateVisuals applies it.
  SliderDirection direction = SliderDirection::LeftToRight;
  RectTransform* handleRect() const { return handleRect_.get(); }
  void setHandleRect(RectTransform* r) { handleRect_ = r; updateVisuals(); }

  void onBeginDrag(PointerEventData& event) override;
  void onDrag(PointerEventData& event) override;

  static void reflect(Fields<Scrollbar>& f);

 private:
  void set(float v, bool notify);
  void updateVisuals();
  bool vertical() const { return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom; }
  // Reversed bars have value 0 at the right or top end.
  bool reversed() const { return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom; }

  float value_ = 0, size_ = 0.2f;
  Vec2 dragOffset_;
  Ref<RectTransform> handleRect_;
};

}  // namespace engine::ui
