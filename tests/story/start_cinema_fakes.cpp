#include "tests/story/start_cinema_fakes.hpp"

#include "combat/player/player_logic.hpp"

namespace start_cinema_fakes {

Calls& calls() {
  static Calls c;
  return c;
}

}  // namespace start_cinema_fakes

void PlayerLogic::disableBag() { ++start_cinema_fakes::calls().bagsHidden; }
