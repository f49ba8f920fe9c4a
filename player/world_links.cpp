#include "player/world_links.hpp"

#include "combat/player/player_logic.hpp"
#include "screens/hud/game_view.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/map_script.hpp"

namespace world_links {

bool isInHome() { return GameControl::s_InstanceExists() && GameControl::s_Instance()->isInHome(); }

GameView* hud() { return GameControl::s_InstanceExists() ? GameControl::s_Instance()->m_gameView.get() : nullptr; }

PlayerLogic* playerCharacter() {
  return GameControl::s_InstanceExists() ? GameControl::s_Instance()->m_playerControl.get() : nullptr;
}

MapScript* currentMap() {
  return GameControl::s_InstanceExists() ? GameControl::s_Instance()->m_mapScript.get() : nullptr;
}

}  // namespace world_links
