/*
 * Builds the table of calls and keeps the single copy in use. The short functions at the end go
 * through that table each time, so a replaced entry takes effect at once. The game's own entries
 * look their target up on each call instead of keeping a pointer, so they follow a controller that
 * appears later.
 */
#include "player/world_links.hpp"

#include "combat/player/player_logic.hpp"
#include "combat/teammates/teammate_manager.hpp"
#include "screens/hud/game_view.hpp"
#include "story/tutorial/teach_npc.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/map_script.hpp"

namespace world_links {
namespace {

GameControl* control() { return GameControl::s_InstanceExists() ? GameControl::s_Instance() : nullptr; }

Links gameLinks() {
  Links l;
  l.isInHome = [] { return control() && control()->isInHome(); };
  l.hud = []() -> GameView* { return control() ? control()->m_gameView.get() : nullptr; };
  l.playerCharacter = []() -> PlayerLogic* { return control() ? control()->m_playerControl.get() : nullptr; };
  l.currentMap = []() -> MapScript* { return control() ? control()->m_mapScript.get() : nullptr; };
  l.clearCharacterDebuffs = [] {
    // Goes through the table too, so a replaced playerCharacter entry also decides whose debuffs
    // end here.
    if (PlayerLogic* role = playerCharacter()) role->clearBuf();
  };
  l.saveTeammates = [] { return TeammateManager::saveTeammate(); };
  l.startPlay = [] {
    GameControl* c = control();
    if (c) c->InitGame();
    return c != nullptr;
  };
  l.tellGuide = [](teachIdx tid) {
    if (teachNPC* guide = teachNPC::s_Instance()) guide->teachCmp(tid);
  };
  return l;
}

}  // namespace

Links& links() {
  // Built on the first call. restoreLinks assigns into this same object, so a reference taken
  // earlier stays valid.
  static Links table = gameLinks();
  return table;
}

void restoreLinks() { links() = gameLinks(); }

bool isInHome() { return links().isInHome(); }
GameView* hud() { return links().hud(); }
PlayerLogic* playerCharacter() { return links().playerCharacter(); }
MapScript* currentMap() { return links().currentMap(); }

}  // namespace world_links
