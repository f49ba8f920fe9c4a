#include "screens/hud/talk_over_head.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"

void TalkOverHead::showText(const std::string& msg, float, bool) { m_msgText = msg; }
engine::Vec2 TalkOverHead::getSize() const { return m_spRender ? m_spRender->size : engine::Vec2{}; }
void TalkOverHead::hideGm() { gameObject()->setActive(false); }
void TalkOverHead::awake() {}
void TalkOverHead::lateUpdate() {}

void TalkOverHead::reflect(engine::Fields<TalkOverHead>& f) {
  f.add("m_textMesh", &TalkOverHead::m_textMesh).add("m_spRender", &TalkOverHead::m_spRender);
}

ENGINE_COMPONENT(TalkOverHead)
