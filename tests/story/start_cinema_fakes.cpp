/*
 * Swaps two calls on the game controller and the player character for counters in one record
 * shared through calls().
 */
#include "tests/story/start_cinema_fakes.hpp"

#include "combat/player_logic.hpp"
#include "world/control/game_control.hpp"

namespace start_cinema_fakes {

Calls& calls() {
  static Calls c;
  return c;
}

}  // namespace start_cinema_fakes

using start_cinema_fakes::calls;

void GameControl::InitGame() { ++calls().initGames; }
void PlayerLogic::disableBag() { ++calls().bagsHidden; }
