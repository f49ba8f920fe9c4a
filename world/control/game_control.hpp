#pragma once
// The scene's game controller. So far only what the player record and the save-slot screen
// call of it is declared here; the world's own code defines it.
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

class GameControl : public vorn::Singleton<GameControl> {
 public:
  engine::Ref<GameView> m_gameView;
  engine::Ref<PlayerLogic> m_playerControl;
  engine::Ref<MapScript> m_mapScript;

  // Starts play from the loaded player record.
  void InitGame();
  // The player is on a home map.
  bool isInHome();

  // Declared ahead for collecting, fishing, the per-frame rules, shop grants and weapon upkeep;
  // defined by its owner (world/control) except the operations of game_control_collect.cpp,
  // game_control_rules.cpp and game_control_shop.cpp.
  bool m_isCollecting = false;
  TimeCounterRef m_fishTc;
  float m_nailiTimer = 0;
  float m_naili = 100;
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
  void onPlayerUseFood(int materialDataId);
  void onPlayerUseHerb(int materialDataId);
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
  void startFishing();
  void stopFishing();
  bool isFishing();
  void showFishCountDown(TimeCounter& counter);
  void hideFishCountDown();
  void resetFishTimeCount();
  void checkFishComplete();
  void fishCollect();
  // The control's own HUD handler (the walk/run toggle), called when the attack stick is touched.
  void onChagePlayerMoveState();

 private:
  // Declared ahead for collecting and fishing (game_control_collect.cpp); defined there.
  // The point a timed collect, a pick list or a cast belongs to, whatever becomes the target.
  engine::Ref<CollectArea> m_collectingArea;
  engine::Ref<CollectArea> m_pickArea;
  engine::Ref<CollectArea> m_fishArea;
  void openPickList(CollectArea* area, const PickItems& items);
  // A text-only toast on the HUD's canvas.
  void plainToast(const std::string& msg);

 protected:
  // Declared ahead for the per-frame rules (game_control_rules.cpp); defined there.
  void update() override;
};
