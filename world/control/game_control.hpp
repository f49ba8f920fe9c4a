#pragma once
// The scene's game controller. So far only what the player record and the save-slot screen
// call of it is declared here; the world's own code defines it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "framework/clock/time_counter.hpp"
#include "framework/core/singleton.hpp"
#include "screens/inventory/pick_items.hpp"
#include "story/i_check_frame.hpp"

class ActionCinema;
class CinemaView;
class GameView;
class CollectArea;
class Weapon;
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
  // Declared ahead for collecting, fishing, the per-frame rules, shop grants and weapon upkeep;
  // defined by its owner (world/control) except the operations of game_control_collect.cpp,
  // game_control_rules.cpp and game_control_shop.cpp.
  bool m_isCollecting = false;
  TimeCounterRef m_fishTc;
  float m_nailiTimer = 0;
  int m_comsumeNaliByAtk = 10;
  int m_naiLiHuifu = 2;
  int m_naiLiHuifuSpeed = 10;
  int m_naiLiRunSpeed = 2;
  int m_naiLiAtkSpeed = 2;
  bool m_isInAttacking = false;
  engine::Ref<engine::GameObject> m_waterTx;

  void comsumeNaliByAttack();
  void refreshComposeData();
  void refreshFood_zaotai();
  void refreshFood_gongzuo();

  void buySuccess(int id);
  void buyCommodity(int id);
  void buySuccesNoRmb(int id);
  void CreateShopItem(int id, const std::string& name);
  void saveBuyCommodity(int id);
  void returnMoney(const std::string& name);
  void checkWeapon();
  void deleDurial();
  void clearAllPlayerBuf();
  void createWaterEff();
  void desWaterEff();
  // A weapon worn to nothing leaves its slot (unless it can be repaired) and gives its loaded
  // shots back.
  void weaponBroken(const std::shared_ptr<Weapon>& weapon);

  // The collect-point kinds of the trigger dispatch: the player entered or left a point's radius,
  // and a point announced that it was collected.
  void collectAreaEntered(CollectArea* area);
  void collectAreaLeft(CollectArea* area);
  void collectAreaCollected(CollectArea* area);
  void CollectBtnSelected();
  bool checkCollectItem();
  void CollectTimeBack();
  void onCollectViewClose(const PickItems& dic);
  void disCollecting();
  void onSticksActive();
  void onSticksDrag(engine::Vec2 dir);
  void onSticksDisActive();
  void onAtkStickActive();
  void onPlayerAttacked(engine::GameObject* obj, float damage);
  void MoveStickDisActive();
  void activeAtkStick();
  void DisActiveAtkStick();
  void setPlayerLookAtFishArea();
  bool CheckCanFish();
  void showFishCountDown(TimeCounter& counter);
  void hideFishCountDown();
  void checkFishComplete();
  void fishCollect();


  // Declared ahead for the story hand-offs (world/control/game_control_story.cpp) and their
  // callers; defined by its owner, the story hand-offs by the story.
  engine::Ref<engine::GameObject> m_CurrChatTeamer;
  engine::Ref<engine::GameObject> m_headTip;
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
 protected:
  // Declared ahead for the per-frame rules (game_control_rules.cpp); defined there.
  void update() override;
};
