#pragma once
// A button that also announces the press and the release of the finger, after the button's
// own handling of each (the HUD's hold-to-act buttons listen to them).
#include "engine/ui/button.hpp"
#include "engine/ui/ui_event.hpp"

class PointerButton : public engine::ui::Button {
 public:
  using ButtonPointDownEvent = engine::ui::UiEvent<>;
  using ButtonPointUpEvent = engine::ui::UiEvent<>;

  ButtonPointDownEvent onPointDown;
  ButtonPointUpEvent onPointUp;

  void onPointerDown(engine::ui::PointerEventData& event) override;
  void onPointerUp(engine::ui::PointerEventData& event) override;

  static void reflect(engine::Fields<PointerButton>& f) { f.inherit<engine::ui::Button>(); }
};
