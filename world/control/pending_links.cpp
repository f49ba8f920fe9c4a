// Stand-ins for the operations of the game controller whose own files are not written yet, so
// that everything links meanwhile. Each is weak: the real definition replaces it at link time.
// Each says once that it is not written yet and who writes it. Whoever defines an operation
// deletes its line here; the file goes when nothing is left.
#include <set>
#include <string>

#include "combat/player/player_logic.hpp"
#include "combat/teammates/teammate_manager.hpp"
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
[[gnu::weak]] void GameControl::clearPlayerBuf(Debuff_type) { pending("GameControl.clearPlayerBuf", "collect"); }
[[gnu::weak]] void GameControl::changeWeatherAudio() { pending("GameControl.changeWeatherAudio", "collect"); }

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
[[gnu::weak]] void TeammateManager::clearRoster() {}
[[gnu::weak]] void TeammateManager::currentUsedTeammate(TeammateLogic*) {}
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
