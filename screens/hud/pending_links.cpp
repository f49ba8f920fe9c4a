// Stand-ins for the HUD's ammunition picker, whose code the bag-and-storehouse work writes. They
// are weak: the real definitions replace them at link time. Each logs once that it is not
// written yet and does nothing. Delete an entry when its owner defines it, and this file once
// none is left.
#include <set>
#include <string>

#include "engine/core/log.hpp"
#include "screens/hud/game_view.hpp"

namespace {

void notWritten(const char* what) {
  static std::set<std::string> told;
  if (told.insert(what).second) engine::log::info(what, ": not written yet");
}

}  // namespace

[[gnu::weak]] void GameView::keyChangeBullet(int) { notWritten("keyChangeBullet"); }
[[gnu::weak]] void GameView::keyEquipBullet(int, int, int) { notWritten("keyEquipBullet"); }
[[gnu::weak]] void GameView::keyPutOffBullet(int) { notWritten("keyPutOffBullet"); }
[[gnu::weak]] void GameView::keyDisBulletSelectPanel() { notWritten("keyDisBulletSelectPanel"); }
