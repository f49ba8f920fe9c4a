#pragma once
// The in-game HUD (view 1, "Prefabs/view/GameUI"), held by the game controller in m_gameView.
// It holds no game rules: it draws what the player record holds (HP, power, weapons, quick
// use, gold, clock and weather) and turns touches into calls on the game controller or into
// openings of other screens. The world, the player record and the story call it to redraw an
// area, show toasts and tips, hide or show the controls, and register listeners on its sticks
// and buttons.
//
// Its code is split by concern: game_view.cpp (lifecycle and status areas), game_view_weapons.cpp,
// game_view_quick_use.cpp, game_view_clock.cpp, game_view_messages.cpp (toasts and alerts),
// game_view_controls.cpp (registrations, buttons, switches), game_view_openers.cpp and
// game_view_task_panel.cpp (the task panel and task tips).
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "engine/joystick/attack_stick.hpp"
#include "engine/joystick/joystick.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/clock/time_counter.hpp"
#include "framework/common/control_bench_type.hpp"
#include "framework/common/task_tip_data.hpp"
#include "framework/core/event.hpp"
#include "framework/ui/base_ui.hpp"
#include "framework/ui/custom_button_two.hpp"
#include "framework/ui/custom_text.hpp"

namespace vorn {
class DataBundle;
}
class GuideOverlay;

class GameView : public vorn::UI::BaseUI, public CustomButtonTwo::WalkRunHud {
 public:
  using Action = std::function<void()>;
  using DirectionAction = std::function<void(engine::Vec2 direction)>;
  // What an adding registration returns, for its removing twin.
  using Token = int;

  // ---- Layout fields, in the layout's order ----
  engine::Ref<engine::Joystick> m_moveStick;       // disabled while a screen must hold the player still
  engine::Ref<engine::AttackStick> m_atkStick;     // child "guid": the attack-lesson hint
  engine::Ref<CustomButtonTwo> m_WalkStateBtn;     // its image's sprite is the walk/run mode
  std::string m_walkStateImg;                      // the walk sprite of the toggle
  std::string m_runStateImg;                       // the run sprite of the toggle
  engine::Ref<engine::ui::Button> m_btnCollectHnad;
  engine::Ref<engine::ui::Button> m_btnCollectHnadBG;
  engine::Ref<engine::GameObject> m_tipLoading;    // timed progress panel: "Image" (fill), "Text"
  engine::Ref<engine::ui::Text> m_mianTaskText;
  engine::Ref<engine::ui::Text> m_childTaskText;   // its grandparent is the task panel
  engine::Ref<engine::ui::Button> m_changeMapBtn;
  engine::Ref<engine::ui::Button> m_workBenctBtn;
  engine::Ref<engine::ui::Button> m_workBenctBtnBg;
  engine::Ref<engine::GameObject> m_btnBag;        // the bag button's node
  engine::Ref<engine::ui::Button> m_headBut;
  engine::Ref<engine::GameObject> m_headicon;      // "hp_p", "power_p", "txt_hp", "txt_power", "hp_bg", "power_bg", "nai_bg"
  engine::Ref<engine::GameObject> m_damageEffect;  // each child is an image of the hurt flash
  engine::Ref<engine::GameObject> m_objForDisInput;
  engine::Ref<engine::ui::Button> m_minMapBtn;
  engine::Ref<engine::ui::Button> m_optionBtn;
  engine::Ref<engine::ui::Text> m_timeText;
  engine::Ref<engine::ui::Text> m_dayText;
  engine::Ref<engine::ui::Text> m_goldText;
  engine::Ref<engine::ui::Image> m_weatherImg;
  engine::Ref<engine::GameObject> m_quickUseBtn;   // "icon" (with "Text"), "select" (child "content"), "btnSpare"
  engine::Ref<engine::GameObject> m_selectedBulletPanel;
  std::string m_bulletSelectedItem;                 // the picker's row template (a prefab)
  engine::Ref<CustomText> m_missionFlashText;      // children "Text", "Text_describ"; parent: the sliding tip
  engine::Ref<engine::ui::Button> m_btnCinema;
  engine::Ref<engine::GameObject> m_fishCountDown;  // child "njd": the ring's fill
  engine::Ref<engine::GameObject> m_stopReturnBtn;
  engine::Ref<engine::GameObject> m_btnTeamMate;    // the companion button away from home
  engine::Ref<engine::GameObject> m_btnTeamHouse;   // the companion button at home
  engine::Ref<engine::ui::Button> m_saveSleep;
  engine::Ref<engine::GameObject> m_teamPancel;     // "btn_trea", "btn_exit", "btn_give", "disHP", "disPower"
  engine::Ref<engine::ui::Button> m_shopBut;
  engine::Ref<engine::GameObject> m_quickUseMask;
  engine::Ref<engine::GameObject> m_teachRunImg;
  engine::Ref<engine::GameObject> m_teachEatImg;
  engine::Ref<engine::ui::RectTransform> m_cancelTrs;  // the attack-cancel zone
  engine::Ref<engine::GameObject> roleDiedPancel;
  engine::Ref<engine::GameObject> roleDiedMask;
  engine::Ref<engine::GameObject> m_shareTip;
  engine::Ref<engine::GameObject> m_rewardTip;
  std::string m_returnBack = "Prefabs/returnHome";  // the return-home bar's template
  engine::Ref<engine::GameObject> m_returnHomeBut;
  engine::Ref<engine::GameObject> m_curReturnPrefab;  // the return-home bar now running, or none
  engine::Ref<engine::ui::RectTransform> m_EntranceSwitchPanel;  // its parent is shown and hidden
  engine::Ref<engine::ui::Button> m_fishingBtn;
  engine::Ref<engine::GameObject> m_healthBut;      // first child: its description bubble
  engine::Ref<engine::GameObject> m_noHealthBut;    // first child: its description bubble
  engine::Ref<engine::GameObject> m_changeWeaponTechImage;
  engine::Ref<engine::ui::Image> m_naiLiIcon;       // stamina fill, set by the game controller
  engine::Ref<engine::GameObject> m_unlockSafeRoom; // first child slides in
  bool isCanShowSafeRoomTip = false;                // set by the action cut-scenes, cleared when shown
  engine::Ref<engine::GameObject> m_teach_changeMap;

  // Buttons of the layout bound to the HUD's own handlers (see bindLayoutButtons).
  engine::Ref<engine::ui::Button> m_reviveBtn;          // the died panel's return-home button
  engine::Ref<engine::ui::Button> m_stockBtn;           // the developer's stock button (debug and edit modes only)
  engine::Ref<engine::ui::Button> m_unlockSafeCloseBtn; // closes the safe-room tip

  // ---- State ----
  std::deque<vorn::Common::TaskTipData> m_taskTip;  // head shown first
  vorn::Event<> m_moveBtnChanged;                    // the walk/run mode changed
  engine::Ref<engine::ui::RectTransform> mTeachPanel;  // the pointer overlay now shown
  int shakeNum = 0;
  engine::Ref<engine::ui::RectTransform> m_taskPanelRoot;
  std::string m_curShowItemDes;
  ControlBench_type m_curActivedControlBench = ControlBench_type_none;
  engine::Ref<engine::ui::Button> m_entranceMapBtn;
  engine::Ref<engine::ui::Button> m_entanceBigMapbtn;

  // ---- View core: status areas ----
  void updatePlayerAttribute();
  void updateWeaponUI();
  // The weapon-slot button (0 to 2).
  void keyChangeWP(int idx);
  void updateQuickUseView();
  void flushQuickUseBtn(bool isInHome);
  void keySpread(engine::GameObject* trs);
  void keySpreadQuickUsedSelect(engine::GameObject* trs);
  void showHealthBut(bool isHide, bool isHealth);
  void showPiLaoDes();
  void showHealthDes();
  void hidePiLaoDes();
  void hideHealthDes();
  void flushGold(const std::string& broadcastName, vorn::DataBundle* bundle);
  void handleRedDot(const std::string& broadcastName, vorn::DataBundle* bundle);
  void flushTime();
  void flushWeatherUI();
  // Opens the main shop and, a frame later, its daily sign-in panel.
  engine::Routine openDailyPanel();

  // ---- Messages and alerts ----
  void showDefaultToast(const std::string& msg);
  void showDefaultToastDeley(const std::string& msg, float delay);
  void showDefaultToastHeightWithText(const std::string& msg, float delayTime);
  void showDefaultToastStr();
  void ShowMessageListener(const std::string& broadcastName, vorn::DataBundle* bundle);
  void showDamageEffect();
  void ShowRoleDiedPancel();
  void returnHomeClick();
  void returnCavas();
  void showFishCountDown(engine::Vec2 worldPosition);
  void hideFishCountDown();
  void showTipLoading(float pecentTime, const std::string& txt, Action ua);
  void disTipLoading();
  void returnHomes();
  void stopReturnHome();
  void showTipLoadingReturn(float time, const std::string& text);
  void showUnlockSafeTip();
  void hideUnlockSafeTio();

  // ---- Control registrations: each adds one listener, run after the earlier ones ----
  Token addMoveStickOnActiveDelegate(Action action);
  void removeMoveStickOnActiveDelegate(Token token);
  Token addMoveStickDisActiveDelegate(Action action);
  void removeMoveStickDisActiveDelegate(Token token);
  Token addMoveStickDragDelegate(DirectionAction action);
  void removeMoveStickDragDelegate(Token token);
  Token addAtkStickActiveDelegate(Action action);
  void removeAtkStickActiveDelegate(Token token);
  Token addAtkStickDisActiveDelegate(Action action);
  void removeAtkStickDisActiveDelegate(Token token);
  Token addAtkStickCancelSelegate(Action action);
  Token addAtkStickDragDelegate(DirectionAction action);
  void removeAtkStickDragDelegate(Token token);
  Token addRunBtnDelegate(Action action);
  Token addCollectBtnDelegate(Action action);
  Token addOptiondelegate(Action action);
  Token addMinMapShowTrigger(Action action);
  // Both companion buttons, at home and away.
  void addTeammateClickDelegate(Action action);
  Token addChangeMapBtnClickListener(Action action);
  // Replaces every listener of the companion panel's give and treat buttons.
  void addGiveClickListener(Action action);
  // Shows the talk button and makes it run only this action.
  void addCinemaClickListener(Action action);

  // ---- Walk and run ----
  void invokeMoveBut();
  void resetRunOrWalk() override;
  const std::string& walkSprite() const override { return m_walkStateImg; }
  bool isCurrentMoveFlagISRun();
  void keyRun();
  void keyWalk();

  // ---- Buttons set from map triggers ----
  void setCollectIcon(const std::string& sprite);  // "" for the default hand
  void setCollectHandVisiable(bool visiable, bool increable);
  void keyCollect();
  void disCinemaBtn();
  void changeMapBtnVisiable(bool visiable, bool isShowStopEnter);
  void keyChangeMap();
  void showMapEntanceSwitch(const std::string& mpname, Action uatarget, Action uabigmap);
  void keyDisMapEntranceSwitch();
  void WorckBenchActiveChanged(int type, bool isactive, const std::string& icon);
  void keyWorkBenchClicked();
  void SaveBtnActiveChanged(bool isactive);
  void keySleepBtnClicked();
  void showTeamerState(bool isHp);
  void CloseTeamerPancel();
  void setBagBtnShowBag();
  void setBagBtnShowStoreHouse();

  // ---- Screen openers ----
  void keyBag();
  void keyStoreHouse();
  void showMainShop();
  void keyTaskView();
  void showBigMap();
  void showPickUpView();
  void keyMinMap();
  void keyFishing();
  void GetReward();
  void closeShredTip();
  void showSharedOrPinlun();
  void goShared();
  void keyAddMateril();
  void showShakeRun();

  // ---- HUD-wide switches ----
  void setInputEnable(bool enable);
  bool getInputEnable();
  void hideControlWidget();
  void showControlWidget();
  bool isUIShow();
  void setUINodeEnable(const std::string& name, bool enable);
  void showCancelArea();
  void disShowCancelArea();
  bool isAttackStickPosInCancelButton();

  // ---- Tutorial panels and hints (the lessons' own HUD work) ----
  void showMoveTeach();
  void moveTeachHandMove();
  void handmoveloop();
  void teachChangeWeapon();
  void showEatTeach();
  void excuteComposTeach();
  void showNaiJiuDuTeach();
  void cmptTeachNaijiudu();
  void showChangemapTeach();
  void showChangemapTeachTwo();
  void changeMapTeachEnd();
  void showTeachMap();
  void showHPPowerTeach();
  void disHPPowerTeach1();
  void disHPPowerTeach2();
  void disHPPowerTeach3();
  void teachOpenBag();
  void teammateTeach();
  void showAtkTeach();
  void AtkTeachEnd();
  void showStateTech();
  void showTechRunImg();
  void showTechRunImageOne();
  void hideTechImg();
  void showTechEatImg();
  void delayEatImg();
  void hideTeachEatImg();
  void showChangeWepon();
  void HideChangeWeapon();
  void addChangeWeaponTip();
  void showTeachTarget(const std::string& msg);
  void closeTeachTargetPanel();
  void updateTeachMask();
  bool hasTeachPanel();
  void removeTeachPanel();
  void RemoveTeachPanel();
  // Puts the pointer overlay over a control of the HUD (the collect lesson and the others).
  engine::ui::RectTransform* openTeachPanel(engine::GameObject* target, const std::string& text, engine::Vec2 textPos,
                                            bool hastweener = false, bool isShow = false);

  // ---- Task panel and task tips ----
  void setTaskText();
  void updateTask();
  void showKillTask(engine::GameObject* parent, int taskId);
  void showMainTaskText(engine::GameObject* parent, int taskId);
  void keyMainTaskOpenFlag(engine::ui::Image* target);
  void keyNormalTaskOpenFlag(engine::ui::Image* target);
  bool setMainTaskDataOpenState(engine::GameObject* entry);
  bool setNormalTaskDataOpenState(engine::GameObject* entry);
  void setMainTaskDataCloseState(engine::GameObject* entry);
  void setNormalTaskDataCloseState(engine::GameObject* entry);
  void addTaskTipData(vorn::Common::TaskTipData ctd);
  void flashStartMissionView(int idx, float delay);
  void flashTaskTipView();
  void showCompleteTaskReward();
  void keyTaskTip();

  // ---- Ammunition picker ----
  void keyChangeBullet(int idx);
  void keyEquipBullet(int wpidx, int mbId, int num);
  void keyPutOffBullet(int idx);
  void keyDisBulletSelectPanel();

  static void reflect(engine::Fields<GameView>& f);

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  // The node under the canvas at that path ("Image_wpbg/btnWp0"), or null.
  engine::GameObject* canvasNode(std::string_view path) const;
  engine::ui::RectTransform* canvasRect() const;
  // The layout's buttons that call the HUD's own handlers.
  void bindLayoutButtons();
  void bindWeaponSlot(int idx);
  void onQuickUseClick();
  void onDiedPanelDown(engine::Vec2 place);
  void makeReturnBar(float time, const std::string& text, bool breakable);
  // Puts the task tip's panel back above the top edge, ready for the next tip.
  void parkTaskTip();
  void redrawClock();
  // The lessons' pointer overlay now shown, or null.
  GuideOverlay* teachGuide() const;
  bool hasTeachPanelNow() const;
  // The arrow of the move lesson's own overlay while that overlay is shown, else null.
  engine::Transform* handLoopArrow() const;
  // One step of the HP lesson: the overlay on a part of the head icon, its tap runs `next`.
  void pointHpLesson(const char* part, const char* textKey, Action next);

  TimeCounterRef m_clockCounter;  // the clock's redraw, withdrawn when the view goes
  bool m_weatherListened = false;  // the weather callback is registered
  engine::Tween m_fishTween;
  engine::Tween m_tipLoadingTween;
  std::optional<engine::Vec2> m_diedPanelPlace;  // where the died panel comes to rest
  engine::Ref<engine::GameObject> m_handLoopPanel;  // the move lesson's overlay, which the hand strokes
  engine::Tween m_handTween;
};
