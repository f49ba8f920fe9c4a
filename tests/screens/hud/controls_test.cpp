// The HUD's controls: the walk/run toggle and its refusals, the registrations, the buttons that
// map triggers set, the openers' refusals and the HUD-wide switches.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/player/move_control.hpp"
#include "combat/player/player_logic.hpp"
#include "engine/ui/image.hpp"
#include "framework/clock/time_unit.hpp"
#include "framework/core/global.hpp"
#include "framework/ui/ui_manager.hpp"
#include "engine/ui/text.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "tests/screens/hud/hud_fixture.hpp"
#include "story/cinema/cinema_view.hpp"
#include "world/control/game_control.hpp"

namespace hud_test {
namespace {

// The HUD is already open when a test body starts, so state set there reaches it as a change
// during play, not as a starting value.
class ControlsTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    openHud();
  }
  const std::string& toggleSprite() { return hud->m_WalkStateBtn->gameObject()->getComponent<engine::ui::Image>()->sprite(); }
};

// Pressing the toggle either changes the mode and calls the listeners once, or is refused with a
// toast and calls none.
TEST_F(ControlsTest, RunNeedsPowerAndStaminaButWalkingBackNeverDoes) {
  int changes = 0;
  hud->addRunBtnDelegate([&] { ++changes; });
  struct Case {
    float power;
    float stamina;
    bool runningAfter;
    const char* refusal;
  };
  // The order matters, as each case starts in the mode the one before left. The first two are
  // refused and stay walking, the third starts to run, and the fourth therefore presses the toggle
  // while running. Power 59 is refused and 60 is enough.
  const Case cases[] = {
      {59, 50, false, "Insufficient energy, unable to run"},
      {60, 0, false, "Insufficient energy, unable to run"},
      {60, 50, true, nullptr},
      {10, 0, false, nullptr},  // back to walking even with neither left
  };
  for (const Case& c : cases) {
    PlayerData::m_curPower = c.power;
    GameControl::s_Instance()->m_naili = c.stamina;
    const size_t before = toasts().size();
    const int changesBefore = changes;
    hud->keyRun();
    EXPECT_EQ(hud->isCurrentMoveFlagISRun(), c.runningAfter) << c.power << " " << c.stamina;
    EXPECT_EQ(toggleSprite(), c.runningAfter ? hud->m_runStateImg : hud->m_walkStateImg);
    if (c.refusal) {
      // Stops the test here when no toast came, because back() on an empty list is undefined.
      ASSERT_EQ(toasts().size(), before + 1);
      EXPECT_EQ(toasts().back(), c.refusal);
      EXPECT_EQ(changes, changesBefore);
    } else {
      EXPECT_EQ(changes, changesBefore + 1);
    }
  }
}

// Follows stamina from the press of the toggle to its end: the control, the toggle's picture and
// the player's movement have to agree once it runs out.
TEST_F(ControlsTest, RunningOutOfStaminaPutsTheToggleOnWalkAndThePlayerWalksWithOneToast) {
  // What the game controller registers at the end of loading.
  hud->addRunBtnDelegate([this] { control()->onChagePlayerMoveState(); });
  PlayerLogic* player = control()->m_playerControl.get();
  // One point is enough to start running and is used up within the single frame below.
  control()->m_naili = 1;
  hud->keyRun();
  player->MoveStivkActive();
  player->onStickDrag({1, 0});
  ASSERT_TRUE(player->isMoveStateRun());
  step(0.6f, 0.6f);  // one long frame: the last point of stamina is gone
  EXPECT_EQ(control()->m_naili, 0);
  EXPECT_EQ(toggleSprite(), hud->m_walkStateImg);
  EXPECT_EQ(player->m_moveLogic->getCurState(), moveControl::moveState_normal);
  step(1.0f);  // walking on: no stamina is used, and the refusal is not said again
  EXPECT_EQ(player->m_moveLogic->getCurState(), moveControl::moveState_normal);
  const std::vector<std::string> shown = toasts();
  // Counts over all toasts since the start, so a refusal repeated on a later frame would show.
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "Insufficient STA!"), 1);
}

TEST_F(ControlsTest, RegistrationsAddListenersInOrderAndTheirTwinsRemoveThem) {
  std::vector<std::string> heard;
  // The registration returns a handle, and removal goes by that handle, which takes out this
  // listener and leaves the second in place.
  const auto first = hud->addMoveStickOnActiveDelegate([&] { heard.push_back("first"); });
  hud->addMoveStickOnActiveDelegate([&] { heard.push_back("second"); });
  hud->m_moveStick->moveStarted.invoke();
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
  hud->removeMoveStickOnActiveDelegate(first);
  heard.clear();
  hud->m_moveStick->moveStarted.invoke();
  EXPECT_EQ(heard, std::vector<std::string>{"second"});
  // The same callback twice runs twice.
  int collects = 0;
  auto collect = [&] { ++collects; };
  hud->addCollectBtnDelegate(collect);
  hud->addCollectBtnDelegate(collect);
  hud->setCollectHandVisiable(true, true);
  // Before its lesson the collect hand comes with a teaching overlay, so the lesson is marked done
  // and the overlay removed before the click.
  PlayerData::completeTeach(teachIdx_collect);
  hud->removeTeachPanel();
  frames(1);
  hud->m_btnCollectHnad->onClick.invoke();
  EXPECT_EQ(collects, 2);
  // Both companion buttons reach the talk registration.
  int talks = 0;
  hud->addTeammateClickDelegate([&] { ++talks; });
  hud->m_btnTeamHouse->getComponent<engine::ui::Button>()->onClick.invoke();
  hud->m_btnTeamMate->getComponent<engine::ui::Button>()->onClick.invoke();
  EXPECT_EQ(talks, 2);
}

// Until the lesson is done the hand is shown in its disabled colour, with an overlay pointing at
// it and the move stick switched off.
TEST_F(ControlsTest, TheCollectHandBeforeItsLessonPointsAtIt) {
  hud->setCollectHandVisiable(true, false);
  EXPECT_TRUE(hud->m_btnCollectHnad->gameObject()->activeSelf());
  EXPECT_EQ(hud->m_btnCollectHnad->gameObject()->getComponent<engine::ui::Image>()->color(),
            hud->m_btnCollectHnad->colors.disabledColor);
  EXPECT_TRUE(hud->hasTeachPanel());
  EXPECT_FALSE(hud->m_moveStick->enabled());
  hud->setCollectHandVisiable(true, true);  // shown again: one overlay, not two
  frames(1);
  int overlays = 0;
  engine::GameObject* canvas = node("");
  // Counts overlays among the canvas's direct children by name, since hasTeachPanel could not tell
  // one from two.
  for (size_t i = 0; i < canvas->childCount(); ++i) overlays += canvas->child(i)->name() == "teachPanel" ? 1 : 0;
  EXPECT_EQ(overlays, 1);
  hud->removeTeachPanel();
  frames(1);
  EXPECT_FALSE(hud->hasTeachPanel());
}

// The first argument shows the button and the second locks it, which also changes its picture.
// While main task 2 is active the call is ignored: the request to hide leaves the button visible,
// and it obeys again under task 3.
TEST_F(ControlsTest, TheChangeMapButtonKeepsItsStateDuringMainTaskTwo) {
  hud->changeMapBtnVisiable(true, true);
  EXPECT_TRUE(hud->m_changeMapBtn->gameObject()->activeSelf());
  EXPECT_FALSE(hud->m_changeMapBtn->interactable());
  EXPECT_EQ(hud->m_changeMapBtn->gameObject()->getComponent<engine::ui::Image>()->sprite(), "ui/common/battle/battle_bg_20");
  PlayerData::curActivedMainTaskIdx = 2;
  hud->changeMapBtnVisiable(false, false);
  EXPECT_TRUE(hud->m_changeMapBtn->gameObject()->activeSelf());
  PlayerData::curActivedMainTaskIdx = 3;
  hud->changeMapBtnVisiable(true, false);
  EXPECT_TRUE(hud->m_changeMapBtn->interactable());
  EXPECT_EQ(hud->m_changeMapBtn->gameObject()->getComponent<engine::ui::Image>()->sprite(), "ui/common/battle/battle_bg_28");
}

// Power is checked first, then the hours since the last rest, and the rest view opens only when
// both pass.
TEST_F(ControlsTest, RestNeedsPowerAndTimeSinceTheLastRest) {
  PlayerData::m_curPower = 69;
  hud->keySleepBtnClicked();
  EXPECT_EQ(toasts().back(), "Insufficient VIT, unable to rest");
  PlayerData::m_curPower = 120;
  PlayerData::m_lastSleepNum = 3;
  // The game clock counts seconds, so this is a rest 5 hours ago. The toast names those 5 hours
  // and the 13 required.
  PlayerData::m_lastSleepTime = TimeUnit::GameTime.AllTime - 5 * 3600;
  hud->keySleepBtnClicked();
  EXPECT_EQ(toasts().back(), "It has been: 5 Wait: 13 to rest again.");
  vorn::Global::m_curLanguage = vorn::res_Location_ch;
  hud->keySleepBtnClicked();
  EXPECT_EQ(toasts().back(), "与上一次休息间隔时间太短:5需要:13小时");
  // Exactly 13 hours is enough: the limit itself is allowed.
  PlayerData::m_lastSleepTime = TimeUnit::GameTime.AllTime - 13 * 3600;
  hud->keySleepBtnClicked();
  EXPECT_EQ(vorn::UI::UIManager::GetCurrViewObj()->name(), "sleepView");
}

// The same button leads to two places: the cinema while task 3 is open, and the building view once
// it is done and the bench stands at level -1.
TEST_F(ControlsTest, TheWorkbenchBeforeTaskThreePlaysItsCinema) {
  hud->WorckBenchActiveChanged(ControlBench_type_cooking, true, "ui/hud/icon_workbench");
  EXPECT_TRUE(hud->m_workBenctBtn->gameObject()->activeSelf());
  hud->keyWorkBenchClicked();
  EXPECT_EQ(vorn::UI::UIManager::instance->views().back()->m_uiType, vorn::UI::ui_view_dialg_talkView);
  EXPECT_EQ(CinemaView::m_cinemaIdx, 12);
  // The talk view is closed first, so that the current view checked at the end can only come from
  // the second click.
  vorn::UI::UIManager::DestoryCurActived();
  frames(1);
  PlayerData::m_curCompleteTask.push_back(3);
  PlayerData::setWorkBenchLevel(ControlBench_type_cooking, -1);
  hud->keyWorkBenchClicked();
  EXPECT_EQ(vorn::UI::UIManager::GetCurrViewObj()->name(), "ControlBenchBuild");
}

TEST_F(ControlsTest, TheMinimapButtonIsLockedUntilTaskThree) {
  hud->keyMinMap();
  EXPECT_EQ(toasts().back(), "Map not unlocked!");
}

// Hiding the button is not the only guard: the handler called directly adds nothing either, until
// the running mode is Debug.
TEST_F(ControlsTest, TheDevelopersStockButtonIsNotInAShippedGame) {
  EXPECT_FALSE(hud->m_stockBtn->gameObject()->activeSelf());
  hud->keyAddMateril();
  EXPECT_TRUE(playerMaterialManager::AllMaterals().empty());
  vorn::Global::m_runingMode = Game_RuningMode_Debug;
  hud->keyAddMateril();
  EXPECT_GT(playerMaterialManager::getMaterialNumByMaterialDataIdx(kArrow), 0);
}

// Goes through the switches one at a time, each set and then read back from the objects it
// governs.
TEST_F(ControlsTest, SwitchesOverTheWholeHud) {
  EXPECT_TRUE(hud->getInputEnable());
  hud->setInputEnable(false);
  EXPECT_FALSE(hud->getInputEnable());
  // This object is active exactly while input is off.
  EXPECT_TRUE(hud->m_objForDisInput->activeSelf());
  hud->setInputEnable(true);
  hud->hideControlWidget();
  EXPECT_FALSE(hud->isUIShow());
  hud->showControlWidget();
  EXPECT_TRUE(hud->isUIShow());
  hud->setUINodeEnable("stick_move", false);
  EXPECT_FALSE(hud->m_moveStick->gameObject()->activeSelf());
  // An unknown name must be passed over quietly; the check is that the test goes on.
  hud->setUINodeEnable("no such node", false);
  hud->showCancelArea();
  EXPECT_TRUE(hud->m_cancelTrs->gameObject()->activeSelf());
  hud->disShowCancelArea();
  EXPECT_FALSE(hud->m_cancelTrs->gameObject()->activeSelf());
}

// Both choices record where they lead, so the list shows that the tapped one ran once and the
// other did not.
TEST_F(ControlsTest, TheEntranceChoiceRunsOneActionAndCloses) {
  std::vector<std::string> went;
  hud->showMapEntanceSwitch("Forest", [&] { went.push_back("forest"); }, [&] { went.push_back("world"); });
  step(0.6f);
  EXPECT_EQ(hud->m_entranceMapBtn->gameObject()->find("Text")->getComponent<engine::ui::Text>()->text(), "Forest");
  tap(hud->m_entranceMapBtn->gameObject());
  EXPECT_EQ(went, std::vector<std::string>{"forest"});
  // Closing switches off the panel's parent, not just the panel itself.
  EXPECT_FALSE(hud->m_EntranceSwitchPanel->gameObject()->parent()->activeSelf());
}

}  // namespace
}  // namespace hud_test
