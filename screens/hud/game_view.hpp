#pragma once
// The in-game HUD (view 1, "Prefabs/view/GameUI"), held by the game controller. It holds no game
// rules: the world, the player record and the story call it to redraw an area, show toasts and
// tips, hide or show the controls and open the map and shop dialogs, and register listeners on
// its controls. Declared here as far as those callers rely on it; the HUD's own code gives the
// operations their behaviour.
#include <functional>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/common/task_tip_data.hpp"
#include "framework/ui/base_ui.hpp"
#include "framework/ui/custom_button_two.hpp"

class GameView : public vorn::UI::BaseUI, public CustomButtonTwo::WalkRunHud {
 public:
  using Action = std::function<void()>;
  using DirectionAction = std::function<void(engine::Vec2 direction)>;

  // Controls others show, hide or read.
  engine::Ref<engine::GameObject> m_btnTeamMate;    // the companion button
  engine::Ref<engine::GameObject> m_btnTeamHouse;   // the companion-house button
  engine::Ref<engine::GameObject> m_returnHomeBut;  // the return-home button
  engine::Ref<engine::GameObject> m_btnBag;         // hidden until the task that introduces the bag
  engine::Ref<engine::ui::Text> m_childTaskText;    // the focused side task; its panel is two levels up
  engine::Ref<engine::Component> m_moveStick;       // the move stick (enabled switch)
  engine::Ref<engine::Component> m_atkStick;        // the attack stick (takes no input while not activated)
  engine::Ref<engine::ui::Image> m_naiLiIcon;       // the stamina ring: fill 0..1
  engine::Ref<CustomButtonTwo> m_WalkStateBtn;
  std::string m_walkStateImg;  // picture of walking, set on the layout
  std::string m_runStateImg;   // picture shown while running is chosen
  engine::Ref<engine::GameObject> m_curReturnPrefab;  // the return-home countdown over the player, or none

  // Control registrations: each adds one listener, run after the earlier ones.
  void addMoveStickOnActiveDelegate(Action action);
  void addMoveStickDisActiveDelegate(Action action);
  void addMoveStickDragDelegate(DirectionAction action);
  void addAtkStickActiveDelegate(Action action);
  void addAtkStickDisActiveDelegate(Action action);
  void addAtkStickCancelSelegate(Action action);
  void addAtkStickDragDelegate(DirectionAction action);
  void addRunBtnDelegate(Action action);
  void addCollectBtnDelegate(Action action);
  void addOptiondelegate(Action action);
  void addMinMapShowTrigger(Action action);
  void addChangeMapBtnClickListener(Action action);
  void addTeammateClickDelegate(Action action);
  // Replaces every listener of the companion panel's give and treat buttons.
  void addGiveClickListener(Action action);

  // Walk and run.
  void resetRunOrWalk() override;
  const std::string& walkSprite() const override { return m_walkStateImg; }
  bool isCurrentMoveFlagISRun();
  void invokeMoveBut();

  // Redraws.
  void updatePlayerAttribute();
  void updateWeaponUI();
  void updateQuickUseView();
  void flushQuickUseBtn(bool isInHome);
  void updateTask();

  // Messages.
  void showDefaultToast(const std::string& msg);
  void showDefaultToastDeley(const std::string& msg, float delay);
  void showDefaultToastHeightWithText(const std::string& msg, float delayTime);
  void showDamageEffect();
  void ShowRoleDiedPancel();
  void showHealthBut(bool isHide, bool isHealth);

  // Collecting, progress and input.
  void setCollectHandVisiable(bool visiable, bool increable);
  void setCollectIcon(const std::string& sprite);  // "" for the default hand
  void showTipLoading(float pecentTime, const std::string& txt, Action ua);
  void disTipLoading();
  void setInputEnable(bool enable);
  bool getInputEnable();

  // Tutorial panels and hints.
  bool hasTeachPanel();
  void removeTeachPanel();
  void showMoveTeach();
  void showEatTeach();
  void showTechEatImg();
  void showChangemapTeach();
  void changeMapTeachEnd();
  void showTeachMap();
  void showAtkTeach();
  void AtkTeachEnd();
  void showStateTech();
  void showChangeWepon();
  void addChangeWeaponTip();

  // Weapons, tips, cinema and map controls.
  void keyChangeWP(int idx);
  engine::Routine openDailyPanel();
  void addTaskTipData(vorn::Common::TaskTipData ctd);
  void flashStartMissionView(int idx, float delay);
  void addCinemaClickListener(Action action);
  void disCinemaBtn();
  void changeMapBtnVisiable(bool visiable, bool isShowStopEnter);
  void showMapEntanceSwitch(const std::string& mpname, Action uatarget, Action uabigmap);
  void showBigMap();
  void showPickUpView();
  void setBagBtnShowBag();
  void setBagBtnShowStoreHouse();
  void WorckBenchActiveChanged(int type, bool isactive, const std::string& icon);
  void setUINodeEnable(const std::string& name, bool enable);
  void hideControlWidget();
  void showControlWidget();
  bool isUIShow();
  void showTeamerState(bool isHp);
  void CloseTeamerPancel();
  void showFishCountDown(engine::Vec2 worldPosition);
  void hideFishCountDown();
  void showCancelArea();
  void disShowCancelArea();
  void stopReturnHome();
  void flushWeatherUI();
  void flushTime();

  // Declared ahead for the opening cut-scene, which stops and restores presses on these
  // buttons; defined by its owner.
  engine::Ref<engine::ui::Button> m_minMapBtn;
  engine::Ref<engine::ui::Button> m_headBut;
  engine::Ref<engine::ui::Button> m_shopBut;
};
