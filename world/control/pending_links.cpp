// Stand-ins for the operations of the game controller whose own files are not written yet, so
// that everything links meanwhile. Each is weak: the real definition replaces it at link time.
// Each says once that it is not written yet and who writes it. Whoever defines an operation
// deletes its line here; the file goes when nothing is left.
#include <set>
#include <string>

#include "combat/teammate_manager.hpp"
#include "engine/core/log.hpp"
#include "world/control/game_control.hpp"

namespace {

void pending(const char* operation, const char* owner) {
  static std::set<std::string> told;
  if (told.insert(operation).second)
    engine::log::warning("GameControl.", operation, ": not written yet (", owner, ")");
}

}  // namespace

// The game controller's own engineer.
[[gnu::weak]] void GameControl::InitGame() { pending("InitGame", "control"); }
[[gnu::weak]] engine::Routine GameControl::loadPlayer() {
  pending("loadPlayer", "control");
  co_return;
}
[[gnu::weak]] engine::Routine GameControl::loadMap() {
  pending("loadMap", "control");
  co_return;
}
[[gnu::weak]] engine::Routine GameControl::loadTeamPlayer() {
  pending("loadTeamPlayer", "control");
  co_return;
}
[[gnu::weak]] engine::Routine GameControl::loadUI() {
  pending("loadUI", "control");
  co_return;
}
[[gnu::weak]] void GameControl::onInitFinished() { pending("onInitFinished", "control"); }
[[gnu::weak]] void GameControl::showLoading() { pending("showLoading", "control"); }
[[gnu::weak]] void GameControl::disLoading() { pending("disLoading", "control"); }
[[gnu::weak]] void GameControl::disLoadingImmediate() { pending("disLoadingImmediate", "control"); }
[[gnu::weak]] void GameControl::disableInput(float) { pending("disableInput", "control"); }
[[gnu::weak]] void GameControl::enableInput() { pending("enableInput", "control"); }
[[gnu::weak]] void GameControl::checkTeachFinish() { pending("checkTeachFinish", "control"); }
[[gnu::weak]] void GameControl::onChagePlayerMoveState() { pending("onChagePlayerMoveState", "control"); }
[[gnu::weak]] void GameControl::showOption() { pending("showOption", "control"); }
[[gnu::weak]] void GameControl::showMinMap() { pending("showMinMap", "control"); }
[[gnu::weak]] void GameControl::showAtkTeach() { pending("showAtkTeach", "control"); }
[[gnu::weak]] void GameControl::atkTeachCmpt() { pending("atkTeachCmpt", "control"); }
[[gnu::weak]] Monster* GameControl::getNearstMonsterTo(engine::Vec2, float) {
  pending("getNearstMonsterTo", "control");
  return nullptr;
}
[[gnu::weak]] void GameControl::cusDes(engine::GameObject*) { pending("cusDes", "control"); }
[[gnu::weak]] bool GameControl::isInHome() {
  pending("isInHome", "control");
  return false;
}
[[gnu::weak]] void GameControl::setNextMap(const std::string&, int, bool, bool) { pending("setNextMap", "control"); }
[[gnu::weak]] void GameControl::keyToNextMap() { pending("keyToNextMap", "control"); }
[[gnu::weak]] void GameControl::toNextMap() { pending("toNextMap", "control"); }
[[gnu::weak]] engine::Routine GameControl::loadDynicMap(std::string) {
  pending("loadDynicMap", "control");
  co_return;
}
[[gnu::weak]] void GameControl::setTeammatePosistionInHome() { pending("setTeammatePosistionInHome", "control"); }
[[gnu::weak]] void GameControl::refreshTask() { pending("refreshTask", "control"); }
[[gnu::weak]] void GameControl::showSaveFail() { pending("showSaveFail", "control"); }
[[gnu::weak]] void GameControl::BroadcaseListener(const std::string&, vorn::DataBundle*) { pending("BroadcaseListener", "control"); }
[[gnu::weak]] void GameControl::excuteRoleDistanceEvent(vorn::DataBundle*) { pending("excuteRoleDistanceEvent", "control"); }
[[gnu::weak]] TalkOverHead* GameControl::showSpeechBubble(engine::GameObject*, const std::string&, float, bool) {
  pending("showSpeechBubble", "control");
  return nullptr;
}
[[gnu::weak]] void GameControl::awake() { Singleton::awake(); }
[[gnu::weak]] void GameControl::start() { pending("start", "control"); }
[[gnu::weak]] void GameControl::onDestroy() { Singleton::onDestroy(); }

// Collecting and fishing, the per-frame rules, shop grants and weapon upkeep.
[[gnu::weak]] void GameControl::collectAreaEntered(CollectArea*) { pending("collectAreaEntered", "collect"); }
[[gnu::weak]] void GameControl::collectAreaLeft(CollectArea*) { pending("collectAreaLeft", "collect"); }
[[gnu::weak]] void GameControl::collectAreaCollected(CollectArea*) { pending("collectAreaCollected", "collect"); }
[[gnu::weak]] void GameControl::CollectBtnSelected() { pending("CollectBtnSelected", "collect"); }
[[gnu::weak]] bool GameControl::checkCollectItem() {
  pending("checkCollectItem", "collect");
  return false;
}
[[gnu::weak]] void GameControl::CollectTimeBack() { pending("CollectTimeBack", "collect"); }
[[gnu::weak]] void GameControl::onCollectViewClose(const ItemCounts&) { pending("onCollectViewClose", "collect"); }
[[gnu::weak]] void GameControl::disCollecting() { pending("disCollecting", "collect"); }
[[gnu::weak]] void GameControl::onSticksActive() { pending("onSticksActive", "collect"); }
[[gnu::weak]] void GameControl::onSticksDrag(engine::Vec2) { pending("onSticksDrag", "collect"); }
[[gnu::weak]] void GameControl::onSticksDisActive() { pending("onSticksDisActive", "collect"); }
[[gnu::weak]] void GameControl::onAtkStickActive() { pending("onAtkStickActive", "collect"); }
[[gnu::weak]] void GameControl::onPlayerAttacked(engine::GameObject*, float) { pending("onPlayerAttacked", "collect"); }
[[gnu::weak]] void GameControl::MoveStickDisActive() { pending("MoveStickDisActive", "collect"); }
[[gnu::weak]] void GameControl::activeAtkStick() { pending("activeAtkStick", "collect"); }
[[gnu::weak]] void GameControl::DisActiveAtkStick() { pending("DisActiveAtkStick", "collect"); }
[[gnu::weak]] void GameControl::setPlayerLookAtFishArea() { pending("setPlayerLookAtFishArea", "collect"); }
[[gnu::weak]] bool GameControl::CheckCanFish() {
  pending("CheckCanFish", "collect");
  return false;
}
[[gnu::weak]] void GameControl::startFishing() { pending("startFishing", "collect"); }
[[gnu::weak]] void GameControl::stopFishing() { pending("stopFishing", "collect"); }
[[gnu::weak]] bool GameControl::isFishing() {
  pending("isFishing", "collect");
  return false;
}
[[gnu::weak]] void GameControl::showFishCountDown(TimeCounter&) { pending("showFishCountDown", "collect"); }
[[gnu::weak]] void GameControl::hideFishCountDown() { pending("hideFishCountDown", "collect"); }
[[gnu::weak]] void GameControl::resetFishTimeCount() { pending("resetFishTimeCount", "collect"); }
[[gnu::weak]] void GameControl::checkFishComplete() { pending("checkFishComplete", "collect"); }
[[gnu::weak]] void GameControl::fishCollect() { pending("fishCollect", "collect"); }
[[gnu::weak]] void GameControl::update() { pending("update", "collect"); }
[[gnu::weak]] void GameControl::comsumeNaliByAttack() { pending("comsumeNaliByAttack", "collect"); }
[[gnu::weak]] void GameControl::refreshComposeData() { pending("refreshComposeData", "collect"); }
[[gnu::weak]] void GameControl::refreshFood_zaotai() { pending("refreshFood_zaotai", "collect"); }
[[gnu::weak]] void GameControl::refreshFood_gongzuo() { pending("refreshFood_gongzuo", "collect"); }
[[gnu::weak]] void GameControl::buySuccess(int) { pending("buySuccess", "collect"); }
[[gnu::weak]] void GameControl::buyCommodity(int) { pending("buyCommodity", "collect"); }
[[gnu::weak]] void GameControl::buySuccesNoRmb(int) { pending("buySuccesNoRmb", "collect"); }
[[gnu::weak]] void GameControl::CreateShopItem(int, const std::string&) { pending("CreateShopItem", "collect"); }
[[gnu::weak]] void GameControl::saveBuyCommodity(int) { pending("saveBuyCommodity", "collect"); }
[[gnu::weak]] void GameControl::returnMoney(const std::string&) { pending("returnMoney", "collect"); }
[[gnu::weak]] void GameControl::checkWeapon() { pending("checkWeapon", "collect"); }
[[gnu::weak]] void GameControl::deleDurial() { pending("deleDurial", "collect"); }
[[gnu::weak]] void GameControl::onPlayerUseFood(int) { pending("onPlayerUseFood", "collect"); }
[[gnu::weak]] void GameControl::onPlayerUseHerb(int) { pending("onPlayerUseHerb", "collect"); }
[[gnu::weak]] void GameControl::clearPlayerBuf(Debuff_type) { pending("clearPlayerBuf", "collect"); }
[[gnu::weak]] void GameControl::clearAllPlayerBuf() { pending("clearAllPlayerBuf", "collect"); }
[[gnu::weak]] void GameControl::createWaterEff() { pending("createWaterEff", "collect"); }
[[gnu::weak]] void GameControl::desWaterEff() { pending("desWaterEff", "collect"); }
[[gnu::weak]] void GameControl::changeWeatherAudio() { pending("changeWeatherAudio", "collect"); }

// Companion talk (the story's, until the companions' records land).
[[gnu::weak]] void GameControl::talkToTeammate() { pending("talkToTeammate", "story"); }
[[gnu::weak]] void GameControl::excuteTeamEvent(int, int) { pending("excuteTeamEvent", "story"); }
[[gnu::weak]] void GameControl::ShowStoreHouse() { pending("ShowStoreHouse", "story"); }

// The companion roster, which nobody writes yet.
[[gnu::weak]] TeammateLogic* TeammateManager::InstantiateTeammate(const std::string& path) {
  engine::log::warning("TeammateManager.InstantiateTeammate(", path, "): not written yet (companions)");
  return nullptr;
}
[[gnu::weak]] void TeammateManager::addDynamicTeammate(TeammateLogic*, const std::string&) {}
[[gnu::weak]] void TeammateManager::onMapChanged(const std::string&) {}
[[gnu::weak]] void TeammateManager::isHideTeamer(bool) {}
[[gnu::weak]] void TeammateManager::resetHomeTeammatePos(const std::vector<engine::Vec2>&) {}
[[gnu::weak]] void TeammateManager::onActionCinemaStart() {}
[[gnu::weak]] void TeammateManager::onActionCinemaEnd() {}
[[gnu::weak]] TeammateManager& TeammateManager::Instance() {
  static TeammateManager roster;
  return roster;
}
