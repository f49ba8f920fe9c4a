#pragma once
// Counts of what the opening cut-scenes asked: starts of play (counted from the game controller's
// log) and the player character's backpack hidden (a stand-in until the character's own code
// lands).
namespace start_cinema_fakes {

struct Calls {
  int initGames = 0;
  int bagsHidden = 0;
};

Calls& calls();

}  // namespace start_cinema_fakes
