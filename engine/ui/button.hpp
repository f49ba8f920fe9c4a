#pragma once
// A control that calls its onClick listeners when tapped while interactable.
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace engine::ui {

class Button : public Selectable, public PointerClickHandler {
 public:
  UiEvent<> onClick;

  void onPointerClick(PointerEventData& event) override;

  static void reflect(Fields<Button>& f) { f.inherit<Selectable>(); }
};

}  // namespace engine::ui
