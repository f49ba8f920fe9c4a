#pragma once
// The scene's game controller. So far only what the player record and the save-slot screen
// call of it is declared here; the world's own code defines it.
#include <functional>

#include "engine/core/object.hpp"
#include "framework/core/singleton.hpp"

class CinemaView;
class GameView;
class MapScript;
class PlayerLogic;

// Declared ahead for the distance triggers, which measure only while play runs; defined by its owner.
enum Game_State {
  Game_State_none = -1,
  Game_State_init = 0,
  Game_State_pause = 1,
  Game_State_runing = 2,
  Game_State_exit = 3,
  Game_State_max = 4,
};

class GameControl : public vorn::Singleton<GameControl> {
 public:
  engine::Ref<GameView> m_gameView;
  engine::Ref<PlayerLogic> m_playerControl;
  engine::Ref<MapScript> m_mapScript;

  // Starts play from the loaded player record.
  void InitGame();
  // The player is on a home map.
  bool isInHome();

  // Declared ahead for the distance triggers and the map root's dying monsters; defined by its owner.
  Game_State m_gameState = Game_State_none;
  // Opens the dialogue cinema idx; none when it is already showing.
  CinemaView* showCinema(int idx, std::function<void(int)> endHandler = {}, std::function<void(int, int)> chooseHandler = {});
};
