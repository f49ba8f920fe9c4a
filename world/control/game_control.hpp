#pragma once
// The scene's game controller: it turns a loaded save slot into a running game (the player
// character, the first map, the companions and the HUD, loaded one after the other), changes
// maps behind the loading screen, hears the map triggers and the changes of the player record
// and decides what they do, runs collecting and fishing, applies the per-frame rules and grants
// the shop's goods. Everything else in the world reaches it through its single instance.
//
// The class is one component, written in several files, one per concern (each group below says
// which): game_control.cpp (object, start of play and loading), game_control_map_change.cpp
// (travelling and home), game_control_dispatch.cpp (the broadcast listener and every trigger
// kind), game_control_collect.cpp (collecting and fishing), game_control_rules.cpp (per-frame
// rules), game_control_shop.cpp (shop grants, weapon upkeep and buffs) and
// game_control_story.cpp (cinemas, tasks and companion talk).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "framework/clock/time_counter.hpp"
#include "framework/common/ordered_map.hpp"
#include "framework/core/singleton.hpp"
#include "story/cinema/i_check_frame.hpp"
#include "world/control/game_state.hpp"

class ActionCinema;
class CinemaView;
class CollectArea;
class GameView;
class MapScript;
class Monster;
class PlayerLogic;
class TalkOverHead;
class TaskTrigger;
class Weapon;
enum Debuff_type : int;

namespace vorn {
class DataBundle;
}

class GameControl : public vorn::Singleton<GameControl>, public ICheckFrame {
 protected:
  // Object (game_control.cpp). The wake step is declared first on purpose: the first virtual
  // of the class decides where its virtual table lives, and that must be a file with one
  // definition of it, not one of the stand-ins.
  void awake() override;
  void start() override;
  void onDestroy() override;
  // The per-frame rules (game_control_rules.cpp).
  void update() override;

 public:
  using CinemaEndListener = std::function<void(int cinemaIdx)>;
  using FrameListener = std::function<void(int cinemaIdx, int frameIdx)>;
  using FrameEventListener = std::function<void(int cinemaIdx, int eventId)>;
  using ItemCounts = vorn::Common::OrderedMap<int, int>;  // item id -> count, in the order listed

  // ---- State of the running game (fields in the order the game reads them) ----------------
  Game_State m_gameState = Game_State_none;
  engine::Ref<GameView> m_gameView;          // the HUD, set by the HUD loading step
  engine::Ref<PlayerLogic> m_playerControl;  // the player character, set by the player loading step
  engine::Ref<MapScript> m_mapScript;        // the root of the current map
  bool m_isCollecting = false;               // a timed collection runs
  engine::Ref<engine::GameObject> m_loading;  // the loading screen while it is shown
  std::vector<std::string> m_needHiedWeatherMapName;  // scene: maps (resource paths) without darkness
  std::string m_nextMap;                     // resource path of the map to travel to
  TimeCounterRef m_fishTc;                   // the fishing counter, made at the first cast
  engine::Ref<engine::GameObject> m_CurrChatTeamer;  // the companion whose talk trigger holds the player
  int m_nextMapPos = 0;                      // entry point in the next map
  std::string m_curMap;                      // the current map's state file name up to its first "."
  std::string m_homeMap = "CaveOut";
  std::string m_homeMapTwo = "SafeRoom";
  float m_nailiTimer = 0;                    // seconds since stamina was last used
  float m_naili = 100;                       // stamina, 0 to 100
  int m_comsumeNaliByAtk = 10;               // scene: stamina cost of one attack
  int m_naiLiHuifu = 2;                      // scene: seconds without use before stamina comes back
  int m_naiLiHuifuSpeed = 10;                // scene: stamina regained per second
  int m_naiLiRunSpeed = 2;                   // scene: stamina used per second of running
  int m_naiLiAtkSpeed = 2;                   // scene: stamina used per second of a held charge
  bool m_isInAttacking = false;              // the attack stick is held (set by the player character)
  bool m_isShowHeadTip = true;               // a new over-head tip of the player may be shown
  engine::Ref<engine::GameObject> m_headTip;  // the player's current over-head tip
  int m_curTipNum = 0;                       // area labels stacked on the screen
  bool pickItemView = true;                  // leaving home first offers the storehouse-to-bag transfer
  bool m_showEntranceSwitch = false;         // the current entrance asks before travelling
  std::string m_nextMapName;                 // the next map's name as the player reads it
  float loadtime = 0;                        // scaled seconds since start-up when the last map load began
  float m_minLoadTime = 2;                   // least seconds the loading screen stays on a map change
  engine::Ref<engine::GameObject> m_waterTx;  // the water overlay

  // ---- Object, start of play and loading (game_control.cpp) -------------------------------
  void InitGame();
  engine::Routine loadPlayer();
  engine::Routine loadMap();
  engine::Routine loadTeamPlayer();
  engine::Routine loadUI();
  void onInitFinished();
  void showLoading();
  void disLoading();
  void disLoadingImmediate();
  void disableInput(float time);
  void enableInput();
  // HUD handlers.
  void checkTeachFinish();
  void onChagePlayerMoveState();
  void showOption();
  void showMinMap();
  void showAtkTeach();
  void atkTeachCmpt();
  // The nearest monster of the current map within maxDis of target with a free line of sight.
  Monster* getNearstMonsterTo(engine::Vec2 target, float maxDis);
  // Takes the monster behaviour off a scene object (offered to scene bindings).
  void cusDes(engine::GameObject* go);

  // ---- Map change and home (game_control_map_change.cpp) ----------------------------------
  bool isInHome();
  void setNextMap(const std::string& str, int posIdx, bool showswitch, bool isShowPick);
  void keyToNextMap();
  void toNextMap();
  // Loads m_nextMap; mapName is not used.
  engine::Routine loadDynicMap(std::string mapName);
  void setTeammatePosistionInHome();
  void refreshTask();
  void showSaveFail();
  // The HUD toast that a save could not be written.
  void showSaveFailed();

  // ---- Broadcast listener and trigger dispatch (game_control_dispatch.cpp) ----------------
  void BroadcaseListener(const std::string& broadcastName, vorn::DataBundle* bundle);
  void excuteRoleDistanceEvent(vorn::DataBundle* bundle);
  // A speech bubble ("Prefabs/talkOverHead") below `speaker`, showing msg for showtime seconds.
  TalkOverHead* showSpeechBubble(engine::GameObject* speaker, const std::string& msg, float showtime,
                                 bool isDestory);

  // ---- Collecting and fishing (game_control_collect.cpp) ----------------------------------
  // Dispatcher kinds 5 (entering and leaving a collect point) and 14 (a point was collected).
  void collectAreaEntered(CollectArea* area);
  void collectAreaLeft(CollectArea* area);
  void collectAreaCollected(CollectArea* area);
  void CollectBtnSelected();
  bool checkCollectItem();
  void CollectTimeBack();
  void onCollectViewClose(const ItemCounts& dic);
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
  // ---- Per-frame rules: pause, stamina, fatigue and production (game_control_rules.cpp) ---
  // (the per-frame step itself is update(), below)
  void comsumeNaliByAttack();
  void refreshComposeData();
  void refreshFood_zaotai();
  void refreshFood_gongzuo();

  // ---- Shop grants, weapon upkeep and buffs (game_control_shop.cpp) -----------------------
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
  void clearPlayerBuf(Debuff_type type);
  void clearAllPlayerBuf();
  void createWaterEff();
  void desWaterEff();
  void changeWeatherAudio();
  // A weapon worn to nothing leaves its slot (unless it can be repaired) and gives its loaded
  // shots back.
  void weaponBroken(const std::shared_ptr<Weapon>& weapon);

  // ---- Story hand-offs: cinemas, tasks and companion talk (game_control_story.cpp) --------
  CinemaView* showCinema(int idx, CinemaEndListener endcallback = {}, FrameListener choosecallback = {});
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
  CinemaView* ShowTeamTalk(int id, FrameEventListener eventcallback);
  void excuteTeamEvent(int cid, int id);
  void ShowStoreHouse();
  void ActionCinemaFinished(ActionCinema* ac);
  void showPlayerOverHeadMsg(const std::string& msg, float time);
  void canShowHeadTip();
  void desHeadTip();
  void showGameViewTeammateBtn();
  void hideGameViewTeammateBtn();

  static void reflect(engine::Fields<GameControl>& f);

 private:
  // Declared ahead for collecting and fishing (game_control_collect.cpp); defined there.
  // The point a timed collect, a pick list or a cast belongs to, whatever becomes the target.
  engine::Ref<CollectArea> m_collectingArea;
  engine::Ref<CollectArea> m_pickArea;
  engine::Ref<CollectArea> m_fishArea;
  void openPickList(CollectArea* area, const ItemCounts& items);
  // A text-only toast on the HUD's canvas.
  void plainToast(const std::string& msg);

  // A line for the on-screen log of the Debug mode and for the program's log.
  static void note(const std::string& line);
  // Start of play (game_control.cpp).
  void wireFirstControls();
  void wireRemainingControls();
  // Empties the write root of its files, never any other folder.
  void deleteFilesInWriteRoot();
  // Builds a map template as the current map and puts the player on one of its entry points.
  void placeMap(const std::string& resourcePath, int entry);
  int finishedListener_ = 0;  // the action cut-scene listener, once registered

  // Map change (game_control_map_change.cpp).
  // What a map's arrival asks: home rules or field rules. False when a save failed.
  bool arrive();
  bool mapChangeUnderWay_ = false;

  // Trigger dispatch (game_control_dispatch.cpp), one handler per kind that needs more than a line.
  void mapEntrance(const vorn::DataBundle& bundle);
  void cinemaTriggerEntered(const vorn::DataBundle& bundle);
  void actionCinemaEntered(ActionCinema* ac);
  void speechTriggerEntered(const vorn::DataBundle& bundle);
  void companionTrigger(const vorn::DataBundle& bundle);
  void lightPoint(const vorn::DataBundle& bundle, bool active);
  void taskCheckEntered(const vorn::DataBundle& bundle);
};
