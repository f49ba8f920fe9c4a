#pragma once
// The scene's game controller. So far only what the player record and the save-slot screen
// call of it is declared here; the world's own code defines it.
#include <string>

#include "engine/core/object.hpp"
#include "framework/core/singleton.hpp"

class GameView;
class MapScript;
class PlayerLogic;

class GameControl : public vorn::Singleton<GameControl> {
 public:
  engine::Ref<GameView> m_gameView;
  engine::Ref<PlayerLogic> m_playerControl;
  engine::Ref<MapScript> m_mapScript;

  // Starts play from the loaded player record.
  void InitGame();
  // The player is on a home map.
  bool isInHome();

  // Declared ahead for the weather's hide zones and the area banners; defined by its owner.
  std::string m_curMap;  // the current map's short name ("CaveOut", "Seaside_01")
  int m_curTipNum = 0;   // area banners on screen
};
