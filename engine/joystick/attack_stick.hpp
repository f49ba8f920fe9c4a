#pragma once
// The attack stick: a Joystick that also tells when it is let go inside its cancel zone (a
// RectTransform elsewhere on the HUD, shown while the stick is held). A release inside the
// zone raises cancelled first and then, as every release of a moving stick, moveEnded, so a
// charge can be called off before the strike would happen.
#include "engine/joystick/joystick.hpp"

namespace engine {

class AttackStick : public Joystick {
 public:
  Ref<ui::RectTransform> cancelZone;
  ui::UiEvent<> cancelled;

  // True when a UI point lies strictly inside the cancel zone (and the zone is shown).
  bool inCancelZone(Vec2 uiPoint) const;

  static void reflect(Fields<AttackStick>& f);

 protected:
  void released(Vec2 uiPoint) override;
};

}  // namespace engine
