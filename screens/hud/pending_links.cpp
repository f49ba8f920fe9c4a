// Stand-ins for what the HUD calls of the game controller and the tutorial guide, whose own
// code is not written yet, and for the HUD's own operations that later HUD work gives their
// behaviour (the task panel and tips, the tutorial lessons, the ammunition picker). They are
// weak: the real definitions replace them at link time. Each logs once that it is not written
// yet and does nothing (and answers "no"). Delete an entry when its owner defines it, and this
// file once none is left.
#include <set>
#include <string>

#include "engine/core/log.hpp"
#include "screens/hud/game_view.hpp"
#include "story/teach_npc.hpp"
#include "world/control/game_control.hpp"

namespace {

void notWritten(const char* what) {
  static std::set<std::string> told;
  if (told.insert(what).second) engine::log::info(what, ": not written yet");
}

}  // namespace

// The HUD's own operations, until their code lands.
[[gnu::weak]] void GameView::showMoveTeach() { notWritten("showMoveTeach"); }
[[gnu::weak]] void GameView::moveTeachHandMove() { notWritten("moveTeachHandMove"); }
[[gnu::weak]] void GameView::handmoveloop() { notWritten("handmoveloop"); }
[[gnu::weak]] void GameView::teachChangeWeapon() { notWritten("teachChangeWeapon"); }
[[gnu::weak]] void GameView::showEatTeach() { notWritten("showEatTeach"); }
[[gnu::weak]] void GameView::excuteComposTeach() { notWritten("excuteComposTeach"); }
[[gnu::weak]] void GameView::showNaiJiuDuTeach() { notWritten("showNaiJiuDuTeach"); }
[[gnu::weak]] void GameView::cmptTeachNaijiudu() { notWritten("cmptTeachNaijiudu"); }
[[gnu::weak]] void GameView::showChangemapTeach() { notWritten("showChangemapTeach"); }
[[gnu::weak]] void GameView::showChangemapTeachTwo() { notWritten("showChangemapTeachTwo"); }
[[gnu::weak]] void GameView::changeMapTeachEnd() { notWritten("changeMapTeachEnd"); }
[[gnu::weak]] void GameView::showTeachMap() { notWritten("showTeachMap"); }
[[gnu::weak]] void GameView::showHPPowerTeach() { notWritten("showHPPowerTeach"); }
[[gnu::weak]] void GameView::disHPPowerTeach1() { notWritten("disHPPowerTeach1"); }
[[gnu::weak]] void GameView::disHPPowerTeach2() { notWritten("disHPPowerTeach2"); }
[[gnu::weak]] void GameView::disHPPowerTeach3() { notWritten("disHPPowerTeach3"); }
[[gnu::weak]] void GameView::teachOpenBag() { notWritten("teachOpenBag"); }
[[gnu::weak]] void GameView::teammateTeach() { notWritten("teammateTeach"); }
[[gnu::weak]] void GameView::showAtkTeach() { notWritten("showAtkTeach"); }
[[gnu::weak]] void GameView::AtkTeachEnd() { notWritten("AtkTeachEnd"); }
[[gnu::weak]] void GameView::showStateTech() { notWritten("showStateTech"); }
[[gnu::weak]] void GameView::showTechRunImg() { notWritten("showTechRunImg"); }
[[gnu::weak]] void GameView::showTechRunImageOne() { notWritten("showTechRunImageOne"); }
[[gnu::weak]] void GameView::hideTechImg() { notWritten("hideTechImg"); }
[[gnu::weak]] void GameView::showTechEatImg() { notWritten("showTechEatImg"); }
[[gnu::weak]] void GameView::delayEatImg() { notWritten("delayEatImg"); }
[[gnu::weak]] void GameView::hideTeachEatImg() { notWritten("hideTeachEatImg"); }
[[gnu::weak]] void GameView::showChangeWepon() { notWritten("showChangeWepon"); }
[[gnu::weak]] void GameView::HideChangeWeapon() { notWritten("HideChangeWeapon"); }
[[gnu::weak]] void GameView::addChangeWeaponTip() { notWritten("addChangeWeaponTip"); }
[[gnu::weak]] void GameView::setTaskText() { notWritten("setTaskText"); }
[[gnu::weak]] void GameView::updateTask() { notWritten("updateTask"); }
[[gnu::weak]] void GameView::showKillTask(engine::GameObject*, int) { notWritten("showKillTask"); }
[[gnu::weak]] void GameView::showMainTaskText(engine::GameObject*, int) { notWritten("showMainTaskText"); }
[[gnu::weak]] void GameView::keyMainTaskOpenFlag(engine::ui::Image*) { notWritten("keyMainTaskOpenFlag"); }
[[gnu::weak]] void GameView::keyNormalTaskOpenFlag(engine::ui::Image*) { notWritten("keyNormalTaskOpenFlag"); }
[[gnu::weak]] bool GameView::setMainTaskDataOpenState(engine::GameObject*) { notWritten("setMainTaskDataOpenState"); return false; }
[[gnu::weak]] bool GameView::setNormalTaskDataOpenState(engine::GameObject*) { notWritten("setNormalTaskDataOpenState"); return false; }
[[gnu::weak]] void GameView::setMainTaskDataCloseState(engine::GameObject*) { notWritten("setMainTaskDataCloseState"); }
[[gnu::weak]] void GameView::setNormalTaskDataCloseState(engine::GameObject*) { notWritten("setNormalTaskDataCloseState"); }
[[gnu::weak]] void GameView::addTaskTipData(vorn::Common::TaskTipData) { notWritten("addTaskTipData"); }
[[gnu::weak]] void GameView::flashStartMissionView(int, float) { notWritten("flashStartMissionView"); }
[[gnu::weak]] void GameView::flashTaskTipView() { notWritten("flashTaskTipView"); }
[[gnu::weak]] void GameView::showCompleteTaskReward() { notWritten("showCompleteTaskReward"); }
[[gnu::weak]] void GameView::keyTaskTip() { notWritten("keyTaskTip"); }
[[gnu::weak]] void GameView::keyChangeBullet(int) { notWritten("keyChangeBullet"); }
[[gnu::weak]] void GameView::keyEquipBullet(int, int, int) { notWritten("keyEquipBullet"); }
[[gnu::weak]] void GameView::keyPutOffBullet(int) { notWritten("keyPutOffBullet"); }
[[gnu::weak]] void GameView::keyDisBulletSelectPanel() { notWritten("keyDisBulletSelectPanel"); }

// The game controller's (owner: the control engineer; most are defined in world_control now, and
// these stay only for the programs that link the HUD without the controller).
[[gnu::weak]] bool GameControl::isFishing() { notWritten("GameControl.isFishing"); return false; }
[[gnu::weak]] void GameControl::startFishing() { notWritten("GameControl.startFishing"); }
[[gnu::weak]] void GameControl::stopFishing() { notWritten("GameControl.stopFishing"); }
[[gnu::weak]] void GameControl::resetFishTimeCount() { notWritten("GameControl.resetFishTimeCount"); }
[[gnu::weak]] void GameControl::onPlayerUseFood(int) { notWritten("GameControl.onPlayerUseFood"); }
[[gnu::weak]] void GameControl::onPlayerUseHerb(int) { notWritten("GameControl.onPlayerUseHerb"); }
[[gnu::weak]] void GameControl::setNextMap(const std::string&, int, bool, bool) { notWritten("GameControl.setNextMap"); }
[[gnu::weak]] void GameControl::toNextMap() { notWritten("GameControl.toNextMap"); }
[[gnu::weak]] CinemaView* GameControl::showCinema(int, CinemaEndListener, FrameListener) {
  notWritten("GameControl.showCinema");
  return nullptr;
}

// The tutorial guide's (owner: the story engineer).
[[gnu::weak]] void teachNPC::excuteAtkTeach() { notWritten("teachNPC.excuteAtkTeach"); }
[[gnu::weak]] void teachNPC::openTeachEndCinema() { notWritten("teachNPC.openTeachEndCinema"); }
