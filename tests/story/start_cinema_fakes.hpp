#pragma once
// Counts of what the opening cut-scenes asked of the player character, whose fake the tests
// link instead of the real one.
namespace start_cinema_fakes {

struct Calls {
  int bagsHidden = 0;
};

Calls& calls();

}  // namespace start_cinema_fakes
