/*
 * Switches a sprite between alpha 0 and 1: start hides it, cheackAndShow raises it for a listed
 * animation, and it stays up until disWaring.
 */
#include "combat/monsters/warning_range.hpp"

#include <algorithm>

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"

void WarningRange::start() {
  if (!m_render) m_render = gameObject()->getComponent<engine::SpriteRenderer>();
  setAlpha(0);
}

void WarningRange::setAlpha(float a) {
  if (m_render) m_render->color.a = a;
}

// An unlisted name leaves the alpha as it is; it does not hide the sprite.
void WarningRange::cheackAndShow(const std::string& animation) {
  if (std::find(m_animaName.begin(), m_animaName.end(), animation) != m_animaName.end()) setAlpha(1);
}

void WarningRange::disWaring() { setAlpha(0); }

void WarningRange::reflect(engine::Fields<WarningRange>& f) {
  f.add("m_animaName", &WarningRange::m_animaName).add("m_render", &WarningRange::m_render);
}

ENGINE_COMPONENT(WarningRange)
