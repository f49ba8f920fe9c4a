/*
 * Defines the members of the controller, player, companion and guide classes that the HUD needs to
 * link and run without the world. The recording ones write to one shared Calls record, which tests
 * read afterwards, and the home and fishing questions are answered from flags in it. Since the
 * record outlives a test, reset has to run between tests.
 */
#include "tests/screens/hud/world_fakes.hpp"


#include "combat/player/player_logic.hpp"
#include "combat/teammate_manager.hpp"
#include "story/teach_npc.hpp"
#include "world/control/game_control.hpp"

namespace hud_fakes {

Calls& calls() {
  static Calls c;
  return c;
}

// Assigns a fresh record in place, so references from calls() stay valid and nextMapEntry is back
// at -1.
void reset() { calls() = Calls{}; }

}  // namespace hud_fakes

using hud_fakes::calls;

bool GameControl::isInHome() { return calls().inHome; }
void GameControl::InitGame() {}
// The rest of the controller's steps, so that one exists without the world: only the
// single-instance bookkeeping is real.
void GameControl::awake() { Singleton::awake(); }
void GameControl::start() {}
void GameControl::onDestroy() { Singleton::onDestroy(); }
void GameControl::update() {}
bool GameControl::GoodRepEnable(const vorn::Common::CinemaFrame&) { return false; }
bool GameControl::BadRepEnable(const vorn::Common::CinemaFrame&) { return false; }
bool GameControl::ItemEnable(const vorn::Common::CinemaFrame&) { return false; }
bool GameControl::teammateEnable(int) { return true; }
bool GameControl::isFishing() { return calls().fishing; }
// Only counts. A test that needs fishing under way sets the flag itself, while stopFishing does
// clear it.
void GameControl::startFishing() { ++calls().fishStarts; }
void GameControl::stopFishing() {
  ++calls().fishStops;
  calls().fishing = false;
}
void GameControl::resetFishTimeCount() { ++calls().fishTimerResets; }
void GameControl::onPlayerUseFood(int id) { calls().foodsEaten.push_back(id); }
void GameControl::onPlayerUseHerb(int id) { calls().herbsTaken.push_back(id); }
void GameControl::setNextMap(const std::string& path, int posIdx, bool, bool isShowPick) {
  calls().nextMap = path;
  calls().nextMapEntry = posIdx;
  calls().nextMapPickUp = isShowPick;
}
void GameControl::toNextMap() { ++calls().travels; }
// No view is made and the end listener is never called, so nothing that waits for the cinema's end
// will run.
CinemaView* GameControl::showCinema(int idx, CinemaEndListener, FrameListener) {
  calls().cinemas.push_back(idx);
  return nullptr;
}
void PlayerLogic::clearBuf() {}
void PlayerLogic::setmoveASpeed() { ++calls().speedChanges; }
void PlayerLogic::AcctackStickDisActive() { ++calls().attackReleases; }
void TeammateManager::saveTeammate() {}
void teachNPC::teachCmp(teachIdx) {}

