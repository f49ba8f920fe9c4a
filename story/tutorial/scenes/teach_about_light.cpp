/*
 * Registers light points with LightManager and keeps them in step with the player's distance.
 * onEnable lights every item whatever its distance, adds the player's own light, sets the darkness
 * and raises isRefresh. From then on update looks the player up each frame and passes both item
 * lists through refresh, which drops or restores lights one by one.
 */
#include "story/tutorial/scenes/teach_about_light.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/scene.hpp"
#include "world/light/light_manager.hpp"

namespace {

engine::GameObject* thePlayer() {
  engine::Scene* scene = engine::Scene::currentOrNull();
  return scene ? scene->findWithTag("Player") : nullptr;
}

}  // namespace

void teachAboutLight::onEnable() {
  for (const auto& item : m_itemSmall)
    if (item) LightManager::addLightPoingByteach(item.get(), m_rangeSmall);
  for (const auto& item : m_itemBig)
    if (item) LightManager::addLightPoingByteach(item.get(), m_rangBig);
  // The player's light is added only here; update handles items alone, so a player missing at this
  // moment gets none until the next enable.
  if (engine::GameObject* player = thePlayer()) LightManager::addLightPoingByteach(player, kPlayerRange);
  LightManager::setDarkColorByteach(m_color.r, m_color.g, m_color.b, m_color.a);
  isRefresh = true;
}

void teachAboutLight::update() {
  if (!isRefresh) return;
  engine::GameObject* player = thePlayer();
  // With no player there is no distance to measure, and the lights stay as they were.
  if (!player) return;
  const engine::Vec2 at = player->transform().position();
  refresh(m_itemSmall, m_rangeSmall, at);
  refresh(m_itemBig, m_rangBig, at);
}

void teachAboutLight::refresh(const std::vector<engine::Ref<engine::GameObject>>& items, int range, engine::Vec2 player) {
  for (const auto& item : items) {
    if (!item) continue;
    const float d = engine::distance(item->transform().position(), player);
    // LightManager holds the lit state, and the limit itself changes nothing: at 6.1 a lit item
    // goes dark, at 5.9 an unlit one lights up, and at exactly 6 each stays as it is. An item that
    // remains lit is added again each frame with its range.
    if (LightManager::haseContain(item.get())) {
      if (d > kLitWithin) LightManager::removeLightPoingByteach(item.get());
      else LightManager::addLightPoingByteach(item.get(), range);
    } else if (d < kLitWithin) {
      LightManager::addLightPoingByteach(item.get(), range);
    }
  }
}

void teachAboutLight::reflect(engine::Fields<teachAboutLight>& f) {
  f.add("m_itemSmall", &teachAboutLight::m_itemSmall)
      .add("m_itemBig", &teachAboutLight::m_itemBig)
      .add("m_rangeSmall", &teachAboutLight::m_rangeSmall)
      .add("m_rangBig", &teachAboutLight::m_rangBig)
      .add("m_color", &teachAboutLight::m_color)
      .add("isRefresh", &teachAboutLight::isRefresh);
}

ENGINE_COMPONENT(teachAboutLight)
