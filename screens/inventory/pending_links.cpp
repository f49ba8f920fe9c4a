// Stand-ins for the calls the collecting and trading code makes of others whose own code is
// not written yet. They are weak: the real definitions replace them at link time. Each names
// its owner; delete it once the owner defines it.
#include "engine/core/log.hpp"
#include "combat/player_logic.hpp"
#include "screens/hud/game_view.hpp"

// The HUD's (screens/hud).
[[gnu::weak]] void GameView::showMainShop() { engine::log::warning("GameView.showMainShop: not written yet"); }

// The player character's (combat).
[[gnu::weak]] void PlayerLogic::clearBuf(int) { engine::log::warning("PlayerLogic.clearBuf(type): not written yet"); }
[[gnu::weak]] bool PlayerLogic::isMoveStateRun() const { return false; }
[[gnu::weak]] bool PlayerLogic::isMoveStateAttack() const { return false; }
[[gnu::weak]] bool PlayerLogic::isInAttack() const { return false; }

// The player character's (combat).
[[gnu::weak]] void PlayerLogic::standByAnimation() {}
[[gnu::weak]] void PlayerLogic::LookAt(engine::Vec2, float) {}
