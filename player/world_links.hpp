#pragma once
// The player record's calls into the world, the HUD and the player character, each of which
// may not exist yet (a game being loaded from the title screen has no HUD).

class GameView;
class PlayerLogic;
class MapScript;

namespace world_links {

// On a home map; false while no game controller exists.
bool isInHome();
GameView* hud();
PlayerLogic* playerCharacter();
MapScript* currentMap();

}  // namespace world_links
