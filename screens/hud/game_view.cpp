// Placeholders that let the world, the player record and the story link against the HUD
// before the HUD's own work lands; each does nothing (and reports "no") until then.
#include "screens/hud/game_view.hpp"

#include "engine/core/component_registry.hpp"

void GameView::addMoveStickOnActiveDelegate(Action) {}
void GameView::addMoveStickDisActiveDelegate(Action) {}
void GameView::addMoveStickDragDelegate(DirectionAction) {}
void GameView::addAtkStickActiveDelegate(Action) {}
void GameView::addAtkStickDisActiveDelegate(Action) {}
void GameView::addAtkStickCancelSelegate(Action) {}
void GameView::addAtkStickDragDelegate(DirectionAction) {}
void GameView::addRunBtnDelegate(Action) {}
void GameView::addCollectBtnDelegate(Action) {}
void GameView::addOptiondelegate(Action) {}
void GameView::addMinMapShowTrigger(Action) {}
void GameView::addChangeMapBtnClickListener(Action) {}
void GameView::addTeammateClickDelegate(Action) {}
void GameView::addGiveClickListener(Action) {}
void GameView::resetRunOrWalk() {}
bool GameView::isCurrentMoveFlagISRun() { return false; }
void GameView::invokeMoveBut() {}
void GameView::updatePlayerAttribute() {}
void GameView::updateWeaponUI() {}
void GameView::updateQuickUseView() {}
void GameView::flushQuickUseBtn(bool) {}
void GameView::updateTask() {}
void GameView::showDefaultToast(const std::string&) {}
void GameView::showDefaultToastDeley(const std::string&, float) {}
void GameView::showDefaultToastHeightWithText(const std::string&, float) {}
void GameView::showDamageEffect() {}
void GameView::ShowRoleDiedPancel() {}
void GameView::showHealthBut(bool, bool) {}
void GameView::setCollectHandVisiable(bool, bool) {}
void GameView::setCollectIcon(const std::string&) {}
void GameView::showTipLoading(float, const std::string&, Action) {}
void GameView::disTipLoading() {}
void GameView::setInputEnable(bool) {}
bool GameView::getInputEnable() { return false; }
bool GameView::hasTeachPanel() { return false; }
void GameView::removeTeachPanel() {}
void GameView::showMoveTeach() {}
void GameView::showEatTeach() {}
void GameView::showTechEatImg() {}
void GameView::showChangemapTeach() {}
void GameView::changeMapTeachEnd() {}
void GameView::showTeachMap() {}
void GameView::showAtkTeach() {}
void GameView::AtkTeachEnd() {}
void GameView::showStateTech() {}
void GameView::showChangeWepon() {}
void GameView::addChangeWeaponTip() {}
void GameView::keyChangeWP(int) {}
engine::Routine GameView::openDailyPanel() { co_return; }
void GameView::addTaskTipData(vorn::Common::TaskTipData) {}
void GameView::flashStartMissionView(int, float) {}
void GameView::addCinemaClickListener(Action) {}
void GameView::disCinemaBtn() {}
void GameView::changeMapBtnVisiable(bool, bool) {}
void GameView::showMapEntanceSwitch(const std::string&, Action, Action) {}
void GameView::showBigMap() {}
void GameView::showPickUpView() {}
void GameView::setBagBtnShowBag() {}
void GameView::setBagBtnShowStoreHouse() {}
void GameView::WorckBenchActiveChanged(int, bool, const std::string&) {}
void GameView::setUINodeEnable(const std::string&, bool) {}
void GameView::hideControlWidget() {}
void GameView::showControlWidget() {}
bool GameView::isUIShow() { return false; }
void GameView::showTeamerState(bool) {}
void GameView::CloseTeamerPancel() {}
void GameView::showFishCountDown(engine::Vec2) {}
void GameView::hideFishCountDown() {}
void GameView::showCancelArea() {}
void GameView::disShowCancelArea() {}
void GameView::stopReturnHome() {}
void GameView::flushWeatherUI() {}
void GameView::flushTime() {}

ENGINE_COMPONENT(GameView)
