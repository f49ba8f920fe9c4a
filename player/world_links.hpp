#pragma once
// The player record's calls into the world, the HUD, the player character, the companion roster
// and the tutorial guide, each of which may not exist yet (a game being loaded from the title
// screen has no HUD). They go through one table of calls that reach the game's own objects;
// tests of the player record replace entries to watch what the record asks.
#include <functional>

#include "player/teach_idx.hpp"

class GameView;
class PlayerLogic;
class MapScript;

namespace world_links {

struct Links {
  std::function<bool()> isInHome;                 // on a home map; false while no controller exists
  std::function<GameView*()> hud;
  std::function<PlayerLogic*()> playerCharacter;
  std::function<MapScript*()> currentMap;
  std::function<void()> clearCharacterDebuffs;    // the character's debuffs end (at death)
  std::function<bool()> saveTeammates;            // every recruited companion's file is written
  std::function<bool()> startPlay;                // the game controller starts play; false without one
  std::function<void(teachIdx)> tellGuide;        // the tutorial guide hears of a finished lesson
};

// The table in use; the game's own calls until an entry is replaced.
Links& links();
// Puts the game's own calls back.
void restoreLinks();

bool isInHome();
GameView* hud();
PlayerLogic* playerCharacter();
MapScript* currentMap();

}  // namespace world_links
