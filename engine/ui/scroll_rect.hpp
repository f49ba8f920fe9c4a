#pragma once
// A view onto a content rectangle larger than it, moved by dragging (with inertia after the
// finger lifts) and by the wheel. Elastic movement lets the content be pulled past its edges and
// springs it back; Clamped stops it there; Unrestricted lets it go anywhere. The viewport (the
// scroll rect itself unless set) should carry a RectMask2D or Mask so the content is clipped.
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/named_enum.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scrollbar.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine::ui {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  // Called with the normalized position whenever the content moved.
  UiEvent<Vec2> onValueChanged;

  RectTransform* content() const { return content_.get(); }
  void setContent(RectTransform* r) { content_ = r; }
  RectTransform* viewport() const;
  void setViewport(RectTransform* r) { viewport_ = r; }

  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;  // fraction of the speed left after one second
  float scrollSensitivity = 1;

  Scrollbar* horizontalScrollbar() const { return horizontalScrollbar_.get(); }
  Scrollbar* verticalScrollbar() const { return verticalScrollbar_.get(); }
  void setHorizontalScrollbar(Scrollbar* s);
  void setVerticalScrollbar(Scrollbar* s);

  Vec2 velocity() const { return velocity_; }
  void setVelocity(Vec2 v) { velocity_ = v; }
  void stopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  // 0..1 per axis: 0 shows the left or bottom end of the content, 1 the right or top end.
  Vec2 normalizedPosition();
  void setNormalizedPosition(Vec2 p);
  float horizontalNormalizedPosition() { return normalizedPosition().x; }
  float verticalNormalizedPosition() { return normalizedPosition().y; }
  void setHorizontalNormalizedPosition(float v) { setNormalizedOnAxis(v, 0); }
  void setVerticalNormalizedPosition(float v) { setNormalizedOnAxis(v, 1); }

  void onInitializePotentialDrag(PointerEventData& event) override;
  void onBeginDrag(PointerEventData& event) override;
  void onDrag(PointerEventData& event) override;
  void onEndDrag(PointerEventData& event) override;
  void onScroll(PointerEventData& event) override;

  // Logical pixels one wheel step scrolls (times scrollSensitivity).
  static constexpr float kWheelStep = 30;

  static void reflect(Fields<ScrollRect>& f);

 protected:
  void start() override;
  void lateUpdate() override;
  void onDisable() override;

 private:
  struct Bounds {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
  };
  void updateBounds();
  Vec2 calculateOffset(Vec2 delta) const;
  void setContentPosition(Vec2 position);
  void setNormalizedOnAxis(float value, int axis);
  void updateScrollbars(Vec2 offset);
  bool localCursor(Vec2 uiPoint, Vec2& out) const;

  Ref<RectTransform> content_, viewport_;
  Ref<Scrollbar> horizontalScrollbar_, verticalScrollbar_;
  int horizontalBarToken_ = 0, verticalBarToken_ = 0;
  Bounds viewBounds_, contentBounds_;
  Vec2 velocity_;
  bool dragging_ = false;
  Vec2 pointerStart_, contentStart_;
  Vec2 prevPosition_;
  Bounds prevView_, prevContent_;
  bool hasPrev_ = false;
};

}  // namespace engine::ui

ENGINE_UI_NAMED_ENUM(engine::ui::MovementType, "Unrestricted", "Elastic", "Clamped")
