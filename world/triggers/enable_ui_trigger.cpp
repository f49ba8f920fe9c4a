#include "world/triggers/enable_ui_trigger.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "framework/core/data_bundle.hpp"

ENGINE_COMPONENT(EnableUITrigger)

namespace {
// The rest spot shows its own marker (its first child) while the player is near.
constexpr std::string_view kRestButton = "btn_Sleeping";
}

void EnableUITrigger::reflect(engine::Fields<EnableUITrigger>& f) {
  f.inherit<RoleDiatnceEvent>()
      .add("activeForVisiable", &EnableUITrigger::activeForVisiable)
      .add("m_uiNodeName", &EnableUITrigger::m_uiNodeName);
}

void EnableUITrigger::awake() {
  RoleDiatnceEvent::awake();
  m_trigger = GameEvent_Trigger_UINodeEnable;
}

void EnableUITrigger::OnAtived() { broadcast(true); }
void EnableUITrigger::OnDisActive() { broadcast(false); }

void EnableUITrigger::onDisable() {
  // The player rested in the bed and left by the world map: he never walked out, the map went.
  if (!m_isActive) return;
  m_isActive = false;
  tellHud(false);
}

void EnableUITrigger::broadcast(bool active) {
  if (m_uiNodeName == kRestButton) {
    if (engine::GameObject* marker = gameObject()->child(0)) marker->setActive(active);
  }
  tellHud(active);
}

void EnableUITrigger::tellHud(bool active) {
  sendDistanceEvent(distanceBundle()->setValue("active", active)->setValue("active_enable", activeForVisiable)->setValue("name", m_uiNodeName));
}
