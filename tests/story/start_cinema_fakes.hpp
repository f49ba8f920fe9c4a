#pragma once
// Counts of what the opening cut-scenes asked of the game controller, the player character and
// the darkness effect, whose fakes the tests link instead of the real ones.
namespace start_cinema_fakes {

struct Calls {
  int initGames = 0;
  int bagsHidden = 0;
};

Calls& calls();

}  // namespace start_cinema_fakes
