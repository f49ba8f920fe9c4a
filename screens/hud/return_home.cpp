#include "screens/hud/return_home.hpp"

#include "engine/core/component_registry.hpp"

void returnHome::start() {}
void returnHome::update() {}
void returnHome::onDestroy() {}

void returnHome::reflect(engine::Fields<returnHome>& f) {
  f.add("m_spRenderA", &returnHome::m_spRenderA).add("m_spRenderB", &returnHome::m_spRenderB).add("m_textMesh", &returnHome::m_textMesh);
}

ENGINE_COMPONENT(returnHome)
