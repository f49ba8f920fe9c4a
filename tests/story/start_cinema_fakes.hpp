#pragma once
// Counts of what the opening cut-scenes asked of the game controller (the real one: its starts
// of play are counted from its log) and of the player character, whose fake the tests link.
namespace start_cinema_fakes {

struct Calls {
  int initGames = 0;
  int bagsHidden = 0;
};

Calls& calls();

}  // namespace start_cinema_fakes
