#pragma once
// The scene's game controller. So far only what the player record and the save-slot screen
// call of it is declared here; the world's own code defines it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "framework/core/singleton.hpp"
#include "story/i_check_frame.hpp"

class ActionCinema;
class CinemaView;
class GameView;
class MapScript;
class PlayerLogic;
class TaskTrigger;

class GameControl : public vorn::Singleton<GameControl>, public ICheckFrame {
 public:
  engine::Ref<GameView> m_gameView;
  engine::Ref<PlayerLogic> m_playerControl;
  engine::Ref<MapScript> m_mapScript;

  // Starts play from the loaded player record.
  void InitGame();
  // The player is on a home map.
  bool isInHome();

  // Declared ahead for the story hand-offs (world/control/game_control_story.cpp) and their
  // callers; defined by its owner, the story hand-offs by the story.
  engine::Ref<engine::GameObject> m_CurrChatTeamer;
  bool m_isShowHeadTip = true;
  engine::Ref<engine::GameObject> m_headTip;
  void setNextMap(const std::string& path, int posIdx, bool showswitch, bool isShowPick);
  void toNextMap();
  CinemaView* showCinema(int idx, std::function<void(int)> endcallback = {},
                         std::function<void(int, int)> choosecallback = {});
  void CinemaEnd(int cid);
  void FrameChoose(int cid, int fid);
  bool GoodRepEnable(const vorn::Common::CinemaFrame& cf) override;
  bool BadRepEnable(const vorn::Common::CinemaFrame& cf) override;
  bool ItemEnable(const vorn::Common::CinemaFrame& cf) override;
  bool teammateEnable(int cinemaIdx) override;
  bool frameOnclick(int cid, int fid);
  void completeTask(int idx);
  void completeTask(const std::optional<std::vector<int>>& idxs);
  void executeTaskTrigger(TaskTrigger* trigger, bool displyrightnow);
  void talkToTeammate();
  CinemaView* ShowTeamTalk(int id, std::function<void(int, int)> eventcallback);
  void excuteTeamEvent(int cid, int id);
  void ShowStoreHouse();
  void ActionCinemaFinished(ActionCinema* ac);
  void showPlayerOverHeadMsg(const std::string& msg, float time);
  void canShowHeadTip();
  void desHeadTip();
  void showGameViewTeammateBtn();
  void hideGameViewTeammateBtn();
};
