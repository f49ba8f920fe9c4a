/*
 * Empties every weapon slot, puts one new weapon into the bag and equips it from there, then has
 * the HUD redraw its weapons.
 */
#include "story/tutorial/scenes/teach_change_wp.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"
#include "player/player_data.hpp"
#include "screens/hud/game_view.hpp"
#include "world/control/game_control.hpp"

void teachChangeWp::onEnable() {
  for (int slot = 0; slot < PlayerData::getWeaponCount(); ++slot) PlayerData::setUsedWeapon(slot, -1, false);
  // A null result means the bag took nothing; the slots are already empty by then, so the player
  // is left unarmed.
  MaterialRef weapon = PlayerData::m_bagData.addMaterial(kHandedWeapon, 1, nullptr);
  if (!weapon) {
    engine::log::error("teachChangeWp: the bag has no room for the handed weapon");
  } else {
    PlayerData::wearWeaponFromBag(kSlot, weapon, true);
  }
  GameControl* control = GameControl::s_Instance();
  if (GameView* hud = control ? control->m_gameView.get() : nullptr) hud->updateWeaponUI();
}

ENGINE_COMPONENT(teachChangeWp)
