/*
 * Fills a bar over the player and, when the time is up, asks the HUD to carry out the return and
 * removes itself. start empties the bar, update counts and stretches it, and onDestroy clears the
 * global flag whether the countdown ended or was broken off.
 */
#include "screens/hud/return_home.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "framework/core/global.hpp"
#include "screens/hud/game_view.hpp"
#include "screens/hud/hud_language.hpp"
#include "world/control/game_control.hpp"

namespace {

constexpr const char* kTopLayer = "top";
constexpr int kTextOrder = 9999;

}  // namespace

void returnHome::start() {
  if (m_textMesh) {
    m_textMesh->sortingLayer = kTopLayer;
    m_textMesh->sortingOrder = kTextOrder;
    m_textMesh->setText(hud_language::pick("Return home...", "返回基地..."));
  }
  if (m_spRenderB) m_spRenderB->size = {0, m_spRenderB->size.y};
}

void returnHome::update() {
  timer += engine::Time::deltaTime();
  // Upright over the player, who turns as it walks and fights.
  transform().setRotation(0);
  if (timer < returnTime && !isReturn) {
    if (m_spRenderB && m_spRenderA) {
      const float full = m_spRenderA->size.x;
      // With returnTime at 2, half a second gives a quarter of the frame's width. The division is
      // reached only while timer is below returnTime, so a returnTime of 0 skips it.
      m_spRenderB->size = {std::clamp(full * timer / returnTime, 0.0f, full), m_spRenderB->size.y};
    }
    return;
  }
  if (!isReturn) {
    // Set before the HUD is called, so a further update cannot ask for the return twice.
    isReturn = true;
    GameControl* control = GameControl::s_InstanceExists() ? GameControl::s_Instance() : nullptr;
    if (control && control->m_gameView) control->m_gameView->returnCavas();
  }
  engine::destroy(gameObject());
}

void returnHome::onDestroy() { vorn::Global::m_isQuickBackHome = false; }

void returnHome::reflect(engine::Fields<returnHome>& f) {
  f.add("m_spRenderA", &returnHome::m_spRenderA)
      .add("m_spRenderB", &returnHome::m_spRenderB)
      .add("m_textMesh", &returnHome::m_textMesh)
      .add("returnTime", &returnHome::returnTime)
      .add("isCanBreak", &returnHome::isCanBreak);
}

ENGINE_COMPONENT(returnHome)
