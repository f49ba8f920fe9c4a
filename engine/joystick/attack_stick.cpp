/*
 * Adds a cancel zone to the joystick through its released() hook, which runs before the base class
 * ends the move.
 */
#include "engine/joystick/attack_stick.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"

namespace engine {

bool AttackStick::inCancelZone(Vec2 uiPoint) const {
  const ui::RectTransform* zone = cancelZone.get();
  if (!zone || !zone->gameObject()->activeInHierarchy()) return false;
  // The point is converted to the zone's own coordinates, the ones its rectangle is given in.
  const Vec2 p = zone->screenPointToLocal(uiPoint);
  const Rect r = zone->rect();
  return p.x > r.x && p.x < r.x + r.w && p.y > r.y && p.y < r.y + r.h;
}

void AttackStick::released(Vec2 uiPoint) {
  if (inCancelZone(uiPoint)) cancelled.invoke();
}

void AttackStick::reflect(Fields<AttackStick>& f) { f.inherit<Joystick>().add("cancelZone", &AttackStick::cancelZone); }

ENGINE_COMPONENT(AttackStick)

}  // namespace engine
