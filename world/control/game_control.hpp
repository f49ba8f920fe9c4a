#pragma once
// The scene's game controller. So far only what the player record and the save-slot screen
// call of it is declared here; the world's own code defines it.
#include <functional>
#include <string>

#include <memory>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "framework/clock/time_counter.hpp"
#include "framework/core/singleton.hpp"
#include "screens/inventory/pick_items.hpp"

class GameView;
class CollectArea;
class Weapon;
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

  // Declared ahead for the weather's hide zones and the area banners; defined by its owner.
  std::string m_curMap;  // the current map's short name ("CaveOut", "Seaside_01")
  int m_curTipNum = 0;   // area banners on screen

 protected:
  // Declared ahead for the per-frame rules (game_control_rules.cpp); defined there.
  void update() override;
};
