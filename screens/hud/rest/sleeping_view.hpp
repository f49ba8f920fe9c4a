#pragma once
// The rest dialog (view 23, "Prefabs/view/sleepView"): the player picks a number of whole game
// hours; each hour trades 10 power for 8 HP and moves the clock on an hour. Resting clears the
// fatigue, saves the game and shows the black "Resting..." message, after which the toast says
// whether the game was saved. The game clock stands still while the dialog is open.
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "framework/ui/base_ui.hpp"

class sleepingView : public vorn::UI::BaseUI {
 public:
  static constexpr int kHpPerHour = 8;
  static constexpr int kPowerPerHour = 10;
  static constexpr int kSecondsPerHour = 3600;

  engine::Ref<engine::GameObject> m_root;  // the body that slides in
  engine::Ref<engine::ui::Slider> m_slider;
  engine::Ref<engine::ui::Text> m_minTime, m_maxTime, m_seleTime, m_endTime, m_costPower, m_getHp;
  int minTime = 1;
  int maxTime = 1;
  int m_curSeletTime = 0;
  // The buttons of the layout and the steps it gives them.
  engine::Ref<engine::ui::Button> m_btnAdd, m_btnReduce, m_btnSleep, m_btnExit;
  int m_addNum = 1;
  int m_reduceNum = -1;

  void initData();
  void onvalueChange();
  void addtime(int num);
  void sleep();
  void keyExit();

  engine::Routine initViewFinish() override;

  static void reflect(engine::Fields<sleepingView>& f);

 protected:
  void start() override;
  void onDestroy() override;

 private:
  // The black message over the end of the rest; its fade ends with the save's toast.
  static void showRestingMessage(bool saved);
};
