#pragma once
// A scroll rect that announces where a drag began and ended (the pointer's position in UI
// space), before its own handling of each.
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/ui_event.hpp"

class CustomScrollRect : public engine::ui::ScrollRect {
 public:
  engine::ui::UiEvent<float, float> OnStartDragHandler;
  engine::ui::UiEvent<float, float> OnEndDragHandler;

  void onBeginDrag(engine::ui::PointerEventData& event) override;
  void onEndDrag(engine::ui::PointerEventData& event) override;

  static void reflect(engine::Fields<CustomScrollRect>& f) { f.inherit<engine::ui::ScrollRect>(); }
};
