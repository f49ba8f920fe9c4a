// Stand-ins for the operations of the game controller whose own files are not written yet, so
// that everything links meanwhile. Each is weak: the real definition replaces it at link time.
// Each says once that it is not written yet and who writes it. Whoever defines an operation
// deletes its line here; the file goes when nothing is left.
#include <set>
#include <string>

#include "combat/player/player_logic.hpp"
#include "combat/teammate_manager.hpp"
#include "engine/core/log.hpp"
#include "world/control/game_control.hpp"

namespace {

void pending(const char* operation, const char* owner) {
  static std::set<std::string> told;
  if (told.insert(operation).second)
    engine::log::warning(operation, ": not written yet (", owner, ")");
}

}  // namespace

// The game controller's own engineer.
[[gnu::weak]] void GameControl::cusDes(engine::GameObject*) { pending("GameControl.cusDes", "control"); }

// Collecting and fishing, the per-frame rules, shop grants and weapon upkeep.
[[gnu::weak]] void GameControl::collectAreaEntered(CollectArea*) { pending("GameControl.collectAreaEntered", "collect"); }
[[gnu::weak]] void GameControl::collectAreaLeft(CollectArea*) { pending("GameControl.collectAreaLeft", "collect"); }
[[gnu::weak]] void GameControl::collectAreaCollected(CollectArea*) { pending("GameControl.collectAreaCollected", "collect"); }
[[gnu::weak]] void GameControl::CollectBtnSelected() { pending("GameControl.CollectBtnSelected", "collect"); }
[[gnu::weak]] bool GameControl::checkCollectItem() {
  pending("GameControl.checkCollectItem", "collect");
  return false;
}
[[gnu::weak]] void GameControl::CollectTimeBack() { pending("GameControl.CollectTimeBack", "collect"); }
[[gnu::weak]] void GameControl::onCollectViewClose(const ItemCounts&) { pending("GameControl.onCollectViewClose", "collect"); }
[[gnu::weak]] void GameControl::disCollecting() { pending("GameControl.disCollecting", "collect"); }
[[gnu::weak]] void GameControl::onSticksActive() { pending("GameControl.onSticksActive", "collect"); }
[[gnu::weak]] void GameControl::onSticksDrag(engine::Vec2) { pending("GameControl.onSticksDrag", "collect"); }
[[gnu::weak]] void GameControl::onSticksDisActive() { pending("GameControl.onSticksDisActive", "collect"); }
[[gnu::weak]] void GameControl::onAtkStickActive() { pending("GameControl.onAtkStickActive", "collect"); }
[[gnu::weak]] void GameControl::onPlayerAttacked(engine::GameObject*, float) { pending("GameControl.onPlayerAttacked", "collect"); }
[[gnu::weak]] void GameControl::MoveStickDisActive() { pending("GameControl.MoveStickDisActive", "collect"); }
[[gnu::weak]] void GameControl::activeAtkStick() { pending("GameControl.activeAtkStick", "collect"); }
[[gnu::weak]] void GameControl::DisActiveAtkStick() { pending("GameControl.DisActiveAtkStick", "collect"); }
[[gnu::weak]] void GameControl::setPlayerLookAtFishArea() { pending("GameControl.setPlayerLookAtFishArea", "collect"); }
[[gnu::weak]] bool GameControl::CheckCanFish() {
  pending("GameControl.CheckCanFish", "collect");
  return false;
}
[[gnu::weak]] void GameControl::startFishing() { pending("GameControl.startFishing", "collect"); }
[[gnu::weak]] void GameControl::stopFishing() { pending("GameControl.stopFishing", "collect"); }
[[gnu::weak]] bool GameControl::isFishing() {
  pending("GameControl.isFishing", "collect");
  return false;
}
[[gnu::weak]] void GameControl::showFishCountDown(TimeCounter&) { pending("GameControl.showFishCountDown", "collect"); }
[[gnu::weak]] void GameControl::hideFishCountDown() { pending("GameControl.hideFishCountDown", "collect"); }
[[gnu::weak]] void GameControl::resetFishTimeCount() { pending("GameControl.resetFishTimeCount", "collect"); }
[[gnu::weak]] void GameControl::checkFishComplete() { pending("GameControl.checkFishComplete", "collect"); }
[[gnu::weak]] void GameControl::fishCollect() { pending("GameControl.fishCollect", "collect"); }
[[gnu::weak]] void GameControl::update() { pending("GameControl.update", "collect"); }
[[gnu::weak]] void GameControl::comsumeNaliByAttack() { pending("GameControl.comsumeNaliByAttack", "collect"); }
[[gnu::weak]] void GameControl::refreshComposeData() { pending("GameControl.refreshComposeData", "collect"); }
[[gnu::weak]] void GameControl::refreshFood_zaotai() { pending("GameControl.refreshFood_zaotai", "collect"); }
[[gnu::weak]] void GameControl::refreshFood_gongzuo() { pending("GameControl.refreshFood_gongzuo", "collect"); }
[[gnu::weak]] void GameControl::buySuccess(int) { pending("GameControl.buySuccess", "collect"); }
[[gnu::weak]] void GameControl::buyCommodity(int) { pending("GameControl.buyCommodity", "collect"); }
[[gnu::weak]] void GameControl::buySuccesNoRmb(int) { pending("GameControl.buySuccesNoRmb", "collect"); }
[[gnu::weak]] void GameControl::CreateShopItem(int, const std::string&) { pending("GameControl.CreateShopItem", "collect"); }
[[gnu::weak]] void GameControl::saveBuyCommodity(int) { pending("GameControl.saveBuyCommodity", "collect"); }
[[gnu::weak]] void GameControl::returnMoney(const std::string&) { pending("GameControl.returnMoney", "collect"); }
[[gnu::weak]] void GameControl::checkWeapon() { pending("GameControl.checkWeapon", "collect"); }
[[gnu::weak]] void GameControl::deleDurial() { pending("GameControl.deleDurial", "collect"); }
[[gnu::weak]] void GameControl::onPlayerUseFood(int) { pending("GameControl.onPlayerUseFood", "collect"); }
[[gnu::weak]] void GameControl::onPlayerUseHerb(int) { pending("GameControl.onPlayerUseHerb", "collect"); }
[[gnu::weak]] void GameControl::clearPlayerBuf(Debuff_type) { pending("GameControl.clearPlayerBuf", "collect"); }
[[gnu::weak]] void GameControl::clearAllPlayerBuf() { pending("GameControl.clearAllPlayerBuf", "collect"); }
[[gnu::weak]] void GameControl::createWaterEff() { pending("GameControl.createWaterEff", "collect"); }
[[gnu::weak]] void GameControl::desWaterEff() { pending("GameControl.desWaterEff", "collect"); }
[[gnu::weak]] void GameControl::changeWeatherAudio() { pending("GameControl.changeWeatherAudio", "collect"); }

// Companion talk (the story's, until the companions' records land).
[[gnu::weak]] void GameControl::talkToTeammate() { pending("GameControl.talkToTeammate", "story"); }
[[gnu::weak]] void GameControl::excuteTeamEvent(int, int) { pending("GameControl.excuteTeamEvent", "story"); }
[[gnu::weak]] void GameControl::ShowStoreHouse() { pending("GameControl.ShowStoreHouse", "story"); }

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

// The player character's controls and reactions (combat).
[[gnu::weak]] void PlayerLogic::MoveStivkActive() { pending("PlayerLogic.MoveStivkActive", "combat"); }
[[gnu::weak]] void PlayerLogic::onStickDrag(engine::Vec2) { pending("PlayerLogic.onStickDrag", "combat"); }
[[gnu::weak]] void PlayerLogic::MoveStivkDisActive() { pending("PlayerLogic.MoveStivkDisActive", "combat"); }
[[gnu::weak]] void PlayerLogic::AttackStickActive() { pending("PlayerLogic.AttackStickActive", "combat"); }
[[gnu::weak]] void PlayerLogic::AttackCancel() { pending("PlayerLogic.AttackCancel", "combat"); }
[[gnu::weak]] void PlayerLogic::onAttackStickDrag(engine::Vec2) { pending("PlayerLogic.onAttackStickDrag", "combat"); }
[[gnu::weak]] void PlayerLogic::setPlayerMoveState(PlayerMoveState) { pending("PlayerLogic.setPlayerMoveState", "combat"); }
[[gnu::weak]] void PlayerLogic::equipChanged() { pending("PlayerLogic.equipChanged", "combat"); }
