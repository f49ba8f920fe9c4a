/*
 * Forwards the darkness colour and the light items to the scene's DarkEffect, which pass finds and
 * remembers. isCloseEft is the gate: while it is set, the ordinary setters, adders and removers
 * return at once, but the Byteach calls, dropLightPoing and haseContain do not test it. A call
 * that gets no pass changes no colour or item.
 */
#include "world/light/light_manager.hpp"

#include "engine/core/scene.hpp"
#include "framework/clock/time_unit.hpp"

DarkEffect* LightManager::pass() {
  if (!Instance) return nullptr;
  // The pass found first may have gone with its camera; the scene's present one takes over.
  if (!Instance->m_darkEffect) {
    if (engine::Scene* scene = engine::Scene::currentOrNull()) Instance->m_darkEffect = scene->findObjectOfType<DarkEffect>();
  }
  return Instance->m_darkEffect.get();
}

void LightManager::init() {
  if (isCloseEft || Instance) return;
  Instance = std::make_unique<LightManager>();
  pass();
}

void LightManager::reset() {
  Instance.reset();
  isCloseEft = false;
  mDarkAlpha = 190;
}

void LightManager::closeDarekEft() {
  if (isCloseEft) return;
  // The colour is cleared before the gate shuts, because setDarkColor refuses everything
  // afterwards.
  setDarkColor(0, 0, 0, 0);
  isCloseEft = true;
}

void LightManager::resumeDarkEft() {
  if (!isCloseEft) return;
  // The gate opens first, or setDarkEftByTime would return without restoring the night.
  isCloseEft = false;
  setDarkEftByTime();
}

void LightManager::setDarkEftByTime() {
  if (isCloseEft) return;
  const int hour = TimeUnit::getHour();
  const bool day = hour >= kDayFromHour && hour < kNightFromHour;
  // This sets the final strength at once, without a fade: an mDarkAlpha of 190 gives about 0.75.
  setDarkColor(0, 0, 0, day ? 0 : mDarkAlpha / 255);
}

void LightManager::setDarkColor(float c_r, float c_g, float c_b, float c_a) {
  if (isCloseEft) return;
  // Setting a colour creates the manager if needed; adding a light does not, so a light added
  // before then is dropped.
  if (!Instance) init();
  if (DarkEffect* dark = pass()) dark->_darkColor = {c_r, c_g, c_b, c_a};
}

bool LightManager::haseContain(const engine::GameObject* trans) {
  DarkEffect* dark = pass();
  return dark && dark->continuesLightItem(trans);
}

void LightManager::addLightPoing(engine::GameObject* target, int range) {
  if (isCloseEft) return;
  if (DarkEffect* dark = pass()) dark->addLightItem(target, range);
}

void LightManager::removeLightPoing(const engine::GameObject* target) {
  if (isCloseEft) return;
  if (DarkEffect* dark = pass()) dark->removeLightItem(target);
}

void LightManager::removeLighPoingById(const std::string& frie) {
  if (isCloseEft) return;
  if (DarkEffect* dark = pass()) dark->removeLightItemById(frie);
}

void LightManager::clearByteach() {
  // Besides the items, this takes the darkness's alpha to 0.
  if (DarkEffect* dark = pass()) dark->clearLightItem();
}

void LightManager::removeLightPoingByteach(const engine::GameObject* target) {
  if (DarkEffect* dark = pass()) dark->removeLightItem(target);
}

void LightManager::setDarkColorByteach(float c_r, float c_g, float c_b, float c_a) {
  if (!Instance) init();
  if (DarkEffect* dark = pass()) dark->_darkColor = {c_r, c_g, c_b, c_a};
}

void LightManager::dropLightPoing(const engine::GameObject* target) {
  // Unlike removeLightPoing, this works while the darkness is closed, so the item does not
  // reappear when it resumes.
  if (DarkEffect* dark = pass()) dark->removeLightItem(target);
}

void LightManager::addLightPoingByteach(engine::GameObject* target, int range) {
  // The lesson's holes around its items and the player: added like any light, closed or not.
  if (DarkEffect* dark = pass()) dark->addLightItem(target, range);
}
