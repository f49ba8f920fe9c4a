/*
 * Declares a control that keeps one number inside a range and mirrors it in up to two optional
 * rectangles. The public setters for value, range and rounding go through the private set(), so
 * clamping and redrawing stay in one place. Direction is split into an axis and a reversal, which
 * the drawing and pointer code combine.
 */
#pragma once
// A value between minValue and maxValue (whole numbers optional), shown by a fill rectangle
// that grows along the direction and a handle at the value; pressing or dragging in the slider
// sets the value from the finger's position.
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine::ui {

// The order must match the names registered at the end of the header.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
 public:
  // Invoked with the clamped value, after the fill and handle have moved.
  UiEvent<float> onValueChanged;

  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  void setMinValue(float v);
  void setMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void setWholeNumbers(bool on);
  float value() const { return value_; }
  void setValue(float v) { set(v, true); }
  void setValueWithoutNotify(float v) { set(v, false); }
  float normalizedValue() const;
  void setNormalizedValue(float t);

  // A plain field: assigning it moves nothing by itself; the rectangles follow at the next
  // updateVisuals().
  SliderDirection direction = SliderDirection::LeftToRight;
  RectTransform* fillRect() const { return fillRect_.get(); }
  RectTransform* handleRect() const { return handleRect_.get(); }
  // Refreshes at once, so a newly given rectangle takes up the current value. Null is accepted and
  // simply not drawn to.
  void setFillRect(RectTransform* r) { fillRect_ = r; updateVisuals(); }
  void setHandleRect(RectTransform* r) { handleRect_ = r; updateVisuals(); }

  void onPointerDown(PointerEventData& event) override;
  void onInitializePotentialDrag(PointerEventData& event) override;
  void onDrag(PointerEventData& event) override;

  static void reflect(Fields<Slider>& f);

 protected:
  void onEnable() override;

 private:
  void set(float v, bool notify);
  float clampValue(float v) const;
  void updateVisuals();
  void setFromPointer(Vec2 uiPoint);
  bool vertical() const { return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom; }
  bool reversed() const { return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom; }

  // The minimum may be above the maximum; clampValue() sorts them.
  float minValue_ = 0, maxValue_ = 1, value_ = 0;
  bool wholeNumbers_ = false;
  Ref<RectTransform> fillRect_, handleRect_;
};

}  // namespace engine::ui

ENGINE_UI_NAMED_ENUM(engine::ui::SliderDirection, "LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom")
