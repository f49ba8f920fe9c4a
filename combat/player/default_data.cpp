/*
 * Registers the component and exposes just its weapon bone list as a field.
 */
#include "combat/player/default_data.hpp"

#include "engine/core/component_registry.hpp"

void DefaultData::reflect(engine::Fields<DefaultData>& f) { f.add("m_weaponBones", &DefaultData::m_weaponBones); }

ENGINE_COMPONENT(DefaultData)
