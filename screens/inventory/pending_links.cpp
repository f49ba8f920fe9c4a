// Stand-ins for the calls the collecting and trading code makes of others whose own code is
// not written yet. They are weak: the real definitions replace them at link time. Each names
// its owner; delete it once the owner defines it.
#include "engine/core/log.hpp"
#include "world/control/game_control.hpp"
#include "screens/hud/game_view.hpp"
#include "world/maps/map_script.hpp"

// The HUD's (screens/hud).
[[gnu::weak]] void GameView::showMainShop() { engine::log::warning("GameView.showMainShop: not written yet"); }

// The map root's (world/maps).

// The game controller's (world/control).
[[gnu::weak]] void GameControl::onChagePlayerMoveState() { engine::log::warning("GameControl.onChagePlayerMoveState: not written yet"); }

