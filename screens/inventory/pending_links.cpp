// Stand-ins for the calls the collecting and trading code makes of others whose own code is
// not written yet. They are weak: the real definitions replace them at link time. Each names
// its owner; delete it once the owner defines it.
#include "engine/core/log.hpp"
#include "screens/hud/game_view.hpp"

// The HUD's (screens/hud).
[[gnu::weak]] void GameView::showMainShop() { engine::log::warning("GameView.showMainShop: not written yet"); }
