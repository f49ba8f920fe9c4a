// Stand-ins for what the HUD calls of the game controller, the player character, the tutorial
// guide and the weather, whose own code is not written yet, and for the HUD's own operations
// that later HUD work gives their behaviour (the task panel and tips, the tutorial lessons, the
// ammunition picker). They are weak: the real definitions replace them at link time. Each logs
// once that it is not written yet and does nothing (and answers "no"). Delete an entry when its
// owner defines it, and this file once none is left.
#include <set>
#include <string>

#include "engine/core/log.hpp"
#include "screens/hud/game_view.hpp"
#include "story/teach_npc.hpp"
#include "world/control/game_control.hpp"
#include "world/weather/weather_manager.hpp"
#include "world/weather/weather_unit.hpp"

namespace {

void notWritten(const char* what) {
  static std::set<std::string> told;
  if (told.insert(what).second) engine::log::info(what, ": not written yet");
}

}  // namespace

// The HUD's own operations, until their code lands.
[[gnu::weak]] void GameView::updatePlayerAttribute() { notWritten("updatePlayerAttribute"); }
[[gnu::weak]] void GameView::updateWeaponUI() { notWritten("updateWeaponUI"); }
[[gnu::weak]] void GameView::keyChangeWP(int) { notWritten("keyChangeWP"); }
[[gnu::weak]] void GameView::updateQuickUseView() { notWritten("updateQuickUseView"); }
[[gnu::weak]] void GameView::flushQuickUseBtn(bool) { notWritten("flushQuickUseBtn"); }
[[gnu::weak]] void GameView::keySpread(engine::GameObject*) { notWritten("keySpread"); }
[[gnu::weak]] void GameView::keySpreadQuickUsedSelect(engine::GameObject*) { notWritten("keySpreadQuickUsedSelect"); }
[[gnu::weak]] void GameView::showHealthBut(bool, bool) { notWritten("showHealthBut"); }
[[gnu::weak]] void GameView::showPiLaoDes() { notWritten("showPiLaoDes"); }
[[gnu::weak]] void GameView::showHealthDes() { notWritten("showHealthDes"); }
[[gnu::weak]] void GameView::hidePiLaoDes() { notWritten("hidePiLaoDes"); }
[[gnu::weak]] void GameView::hideHealthDes() { notWritten("hideHealthDes"); }
[[gnu::weak]] void GameView::flushGold(const std::string&, vorn::DataBundle*) { notWritten("flushGold"); }
[[gnu::weak]] void GameView::handleRedDot(const std::string&, vorn::DataBundle*) { notWritten("handleRedDot"); }
[[gnu::weak]] void GameView::flushTime() { notWritten("flushTime"); }
[[gnu::weak]] void GameView::flushWeatherUI() { notWritten("flushWeatherUI"); }
[[gnu::weak]] engine::Routine GameView::openDailyPanel() {
  notWritten("openDailyPanel");
  co_return;
}
[[gnu::weak]] void GameView::showDefaultToast(const std::string&) { notWritten("showDefaultToast"); }
[[gnu::weak]] void GameView::showDefaultToastDeley(const std::string&, float) { notWritten("showDefaultToastDeley"); }
[[gnu::weak]] void GameView::showDefaultToastHeightWithText(const std::string&, float) { notWritten("showDefaultToastHeightWithText"); }
[[gnu::weak]] void GameView::showDefaultToastStr() { notWritten("showDefaultToastStr"); }
[[gnu::weak]] void GameView::ShowMessageListener(const std::string&, vorn::DataBundle*) { notWritten("ShowMessageListener"); }
[[gnu::weak]] void GameView::showDamageEffect() { notWritten("showDamageEffect"); }
[[gnu::weak]] void GameView::ShowRoleDiedPancel() { notWritten("ShowRoleDiedPancel"); }
[[gnu::weak]] void GameView::returnHomeClick() { notWritten("returnHomeClick"); }
[[gnu::weak]] void GameView::returnCavas() { notWritten("returnCavas"); }
[[gnu::weak]] void GameView::showFishCountDown(engine::Vec2) { notWritten("showFishCountDown"); }
[[gnu::weak]] void GameView::hideFishCountDown() { notWritten("hideFishCountDown"); }
[[gnu::weak]] void GameView::showTipLoading(float, const std::string&, Action) { notWritten("showTipLoading"); }
[[gnu::weak]] void GameView::disTipLoading() { notWritten("disTipLoading"); }
[[gnu::weak]] void GameView::returnHomes() { notWritten("returnHomes"); }
[[gnu::weak]] void GameView::stopReturnHome() { notWritten("stopReturnHome"); }
[[gnu::weak]] void GameView::showTipLoadingReturn(float, const std::string&) { notWritten("showTipLoadingReturn"); }
[[gnu::weak]] void GameView::showUnlockSafeTip() { notWritten("showUnlockSafeTip"); }
[[gnu::weak]] void GameView::hideUnlockSafeTio() { notWritten("hideUnlockSafeTio"); }
[[gnu::weak]] GameView::Token GameView::addMoveStickOnActiveDelegate(Action) { notWritten("addMoveStickOnActiveDelegate"); return 0; }
[[gnu::weak]] void GameView::removeMoveStickOnActiveDelegate(Token) { notWritten("removeMoveStickOnActiveDelegate"); }
[[gnu::weak]] GameView::Token GameView::addMoveStickDisActiveDelegate(Action) { notWritten("addMoveStickDisActiveDelegate"); return 0; }
[[gnu::weak]] void GameView::removeMoveStickDisActiveDelegate(Token) { notWritten("removeMoveStickDisActiveDelegate"); }
[[gnu::weak]] GameView::Token GameView::addMoveStickDragDelegate(DirectionAction) { notWritten("addMoveStickDragDelegate"); return 0; }
[[gnu::weak]] void GameView::removeMoveStickDragDelegate(Token) { notWritten("removeMoveStickDragDelegate"); }
[[gnu::weak]] GameView::Token GameView::addAtkStickActiveDelegate(Action) { notWritten("addAtkStickActiveDelegate"); return 0; }
[[gnu::weak]] void GameView::removeAtkStickActiveDelegate(Token) { notWritten("removeAtkStickActiveDelegate"); }
[[gnu::weak]] GameView::Token GameView::addAtkStickDisActiveDelegate(Action) { notWritten("addAtkStickDisActiveDelegate"); return 0; }
[[gnu::weak]] void GameView::removeAtkStickDisActiveDelegate(Token) { notWritten("removeAtkStickDisActiveDelegate"); }
[[gnu::weak]] GameView::Token GameView::addAtkStickCancelSelegate(Action) { notWritten("addAtkStickCancelSelegate"); return 0; }
[[gnu::weak]] GameView::Token GameView::addAtkStickDragDelegate(DirectionAction) { notWritten("addAtkStickDragDelegate"); return 0; }
[[gnu::weak]] void GameView::removeAtkStickDragDelegate(Token) { notWritten("removeAtkStickDragDelegate"); }
[[gnu::weak]] GameView::Token GameView::addRunBtnDelegate(Action) { notWritten("addRunBtnDelegate"); return 0; }
[[gnu::weak]] GameView::Token GameView::addCollectBtnDelegate(Action) { notWritten("addCollectBtnDelegate"); return 0; }
[[gnu::weak]] GameView::Token GameView::addOptiondelegate(Action) { notWritten("addOptiondelegate"); return 0; }
[[gnu::weak]] GameView::Token GameView::addMinMapShowTrigger(Action) { notWritten("addMinMapShowTrigger"); return 0; }
[[gnu::weak]] void GameView::addTeammateClickDelegate(Action) { notWritten("addTeammateClickDelegate"); }
[[gnu::weak]] GameView::Token GameView::addChangeMapBtnClickListener(Action) { notWritten("addChangeMapBtnClickListener"); return 0; }
[[gnu::weak]] void GameView::addGiveClickListener(Action) { notWritten("addGiveClickListener"); }
[[gnu::weak]] void GameView::addCinemaClickListener(Action) { notWritten("addCinemaClickListener"); }
[[gnu::weak]] void GameView::invokeMoveBut() { notWritten("invokeMoveBut"); }
[[gnu::weak]] void GameView::resetRunOrWalk() { notWritten("resetRunOrWalk"); }
[[gnu::weak]] bool GameView::isCurrentMoveFlagISRun() { notWritten("isCurrentMoveFlagISRun"); return false; }
[[gnu::weak]] void GameView::keyRun() { notWritten("keyRun"); }
[[gnu::weak]] void GameView::keyWalk() { notWritten("keyWalk"); }
[[gnu::weak]] void GameView::setCollectIcon(const std::string&) { notWritten("setCollectIcon"); }
[[gnu::weak]] void GameView::setCollectHandVisiable(bool, bool) { notWritten("setCollectHandVisiable"); }
[[gnu::weak]] void GameView::keyCollect() { notWritten("keyCollect"); }
[[gnu::weak]] void GameView::disCinemaBtn() { notWritten("disCinemaBtn"); }
[[gnu::weak]] void GameView::changeMapBtnVisiable(bool, bool) { notWritten("changeMapBtnVisiable"); }
[[gnu::weak]] void GameView::keyChangeMap() { notWritten("keyChangeMap"); }
[[gnu::weak]] void GameView::showMapEntanceSwitch(const std::string&, Action, Action) { notWritten("showMapEntanceSwitch"); }
[[gnu::weak]] void GameView::keyDisMapEntranceSwitch() { notWritten("keyDisMapEntranceSwitch"); }
[[gnu::weak]] void GameView::WorckBenchActiveChanged(int, bool, const std::string&) { notWritten("WorckBenchActiveChanged"); }
[[gnu::weak]] void GameView::keyWorkBenchClicked() { notWritten("keyWorkBenchClicked"); }
[[gnu::weak]] void GameView::SaveBtnActiveChanged(bool) { notWritten("SaveBtnActiveChanged"); }
[[gnu::weak]] void GameView::keySleepBtnClicked() { notWritten("keySleepBtnClicked"); }
[[gnu::weak]] void GameView::showTeamerState(bool) { notWritten("showTeamerState"); }
[[gnu::weak]] void GameView::CloseTeamerPancel() { notWritten("CloseTeamerPancel"); }
[[gnu::weak]] void GameView::setBagBtnShowBag() { notWritten("setBagBtnShowBag"); }
[[gnu::weak]] void GameView::setBagBtnShowStoreHouse() { notWritten("setBagBtnShowStoreHouse"); }
[[gnu::weak]] void GameView::keyBag() { notWritten("keyBag"); }
[[gnu::weak]] void GameView::keyStoreHouse() { notWritten("keyStoreHouse"); }
[[gnu::weak]] void GameView::showMainShop() { notWritten("showMainShop"); }
[[gnu::weak]] void GameView::keyTaskView() { notWritten("keyTaskView"); }
[[gnu::weak]] void GameView::showBigMap() { notWritten("showBigMap"); }
[[gnu::weak]] void GameView::showPickUpView() { notWritten("showPickUpView"); }
[[gnu::weak]] void GameView::keyMinMap() { notWritten("keyMinMap"); }
[[gnu::weak]] void GameView::keyFishing() { notWritten("keyFishing"); }
[[gnu::weak]] void GameView::GetReward() { notWritten("GetReward"); }
[[gnu::weak]] void GameView::closeShredTip() { notWritten("closeShredTip"); }
[[gnu::weak]] void GameView::showSharedOrPinlun() { notWritten("showSharedOrPinlun"); }
[[gnu::weak]] void GameView::goShared() { notWritten("goShared"); }
[[gnu::weak]] void GameView::keyAddMateril() { notWritten("keyAddMateril"); }
[[gnu::weak]] void GameView::showShakeRun() { notWritten("showShakeRun"); }
[[gnu::weak]] void GameView::setInputEnable(bool) { notWritten("setInputEnable"); }
[[gnu::weak]] bool GameView::getInputEnable() { notWritten("getInputEnable"); return false; }
[[gnu::weak]] void GameView::hideControlWidget() { notWritten("hideControlWidget"); }
[[gnu::weak]] void GameView::showControlWidget() { notWritten("showControlWidget"); }
[[gnu::weak]] bool GameView::isUIShow() { notWritten("isUIShow"); return false; }
[[gnu::weak]] void GameView::setUINodeEnable(const std::string&, bool) { notWritten("setUINodeEnable"); }
[[gnu::weak]] void GameView::showCancelArea() { notWritten("showCancelArea"); }
[[gnu::weak]] void GameView::disShowCancelArea() { notWritten("disShowCancelArea"); }
[[gnu::weak]] bool GameView::isAttackStickPosInCancelButton() { notWritten("isAttackStickPosInCancelButton"); return false; }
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
[[gnu::weak]] void GameView::showTeachTarget(const std::string&) { notWritten("showTeachTarget"); }
[[gnu::weak]] void GameView::closeTeachTargetPanel() { notWritten("closeTeachTargetPanel"); }
[[gnu::weak]] void GameView::updateTeachMask() { notWritten("updateTeachMask"); }
[[gnu::weak]] bool GameView::hasTeachPanel() { notWritten("hasTeachPanel"); return false; }
[[gnu::weak]] void GameView::removeTeachPanel() { notWritten("removeTeachPanel"); }
[[gnu::weak]] void GameView::RemoveTeachPanel() { notWritten("RemoveTeachPanel"); }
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

// The game controller's (owner: the control engineer).
[[gnu::weak]] bool GameControl::isFishing() { notWritten("GameControl.isFishing"); return false; }
[[gnu::weak]] void GameControl::startFishing() { notWritten("GameControl.startFishing"); }
[[gnu::weak]] void GameControl::stopFishing() { notWritten("GameControl.stopFishing"); }
[[gnu::weak]] void GameControl::resetFishTimeCount() { notWritten("GameControl.resetFishTimeCount"); }
[[gnu::weak]] void GameControl::onPlayerUseFood(int) { notWritten("GameControl.onPlayerUseFood"); }
[[gnu::weak]] void GameControl::onPlayerUseHerb(int) { notWritten("GameControl.onPlayerUseHerb"); }
[[gnu::weak]] void GameControl::setNextMap(const std::string&, int, bool, bool) { notWritten("GameControl.setNextMap"); }
[[gnu::weak]] void GameControl::toNextMap() { notWritten("GameControl.toNextMap"); }
[[gnu::weak]] CinemaView* GameControl::showCinema(int, std::function<void(int)>, std::function<void(int, int)>) {
  notWritten("GameControl.showCinema");
  return nullptr;
}

// The tutorial guide's (owner: the story engineer).
[[gnu::weak]] void teachNPC::excuteAtkTeach() { notWritten("teachNPC.excuteAtkTeach"); }
[[gnu::weak]] void teachNPC::openTeachEndCinema() { notWritten("teachNPC.openTeachEndCinema"); }

// The weather's (owner: the weather engineer): sunny, and no picture to switch.
[[gnu::weak]] WeatherType WeatherUnit::getWeather() { return WeatherType_sunday; }
[[gnu::weak]] void WeatherUnit::addweatherChangeResults(weatherChangeResult, const void*) {
  notWritten("WeatherUnit.addweatherChangeResults");
}
[[gnu::weak]] void WeatherUnit::removeweatherChangeResults(const void*) {}
[[gnu::weak]] WeatherManager* WeatherManager::_Instance() { return nullptr; }
[[gnu::weak]] void WeatherManager::changeWeather(const std::string&) { notWritten("WeatherManager.changeWeather"); }
