#pragma once
// The scene's game controller. So far only what the player record and the save-slot screen
// call of it is declared here; the world's own code defines it.
#include <functional>
#include <string>

#include "engine/core/object.hpp"
#include "framework/core/singleton.hpp"

class GameView;
class MapScript;
class PlayerLogic;
class CinemaView;

class GameControl : public vorn::Singleton<GameControl> {
 public:
  engine::Ref<GameView> m_gameView;
  engine::Ref<PlayerLogic> m_playerControl;
  engine::Ref<MapScript> m_mapScript;

  // Starts play from the loaded player record.
  void InitGame();
  // The player is on a home map.
  bool isInHome();

  // Declared ahead for the HUD (stamina, speech bubbles, fishing ring, quick use, weapon switch,
  // return home, workbench button); defined by its owner.
  float m_naili = 100;          // stamina, 0 to 100
  bool m_isShowHeadTip = true;  // a new head tip may be shown
  bool isFishing();
  void startFishing();
  void stopFishing();
  // Restarts the bite timer and plays the rod's retract animation.
  void resetFishTimeCount();
  void onPlayerUseFood(int id);
  void onPlayerUseHerb(int id);
  void setNextMap(const std::string& path, int posIdx, bool showswitch, bool isShowPick);
  void toNextMap();
  // Opens the dialogue view for cinema idx; null when that cinema is already shown.
  CinemaView* showCinema(int idx, std::function<void(int)> endHandler = nullptr,
                         std::function<void(int, int)> chooseHandler = nullptr);
};
