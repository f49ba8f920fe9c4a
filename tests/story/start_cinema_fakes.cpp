#include "tests/story/start_cinema_fakes.hpp"

#include "combat/player_logic.hpp"

namespace start_cinema_fakes {

Calls& calls() {
  static Calls c;
  return c;
}

}  // namespace start_cinema_fakes

using start_cinema_fakes::calls;

void PlayerLogic::disableBag() { ++calls().bagsHidden; }
