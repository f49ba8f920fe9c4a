#pragma once
// Stand-ins for the player character, the companion roster and the tutorial guide, which the
// player record calls: they record what they were asked. (The HUD has placeholders of its own;
// the game controller is the real one.)
#include <string>
#include <vector>

namespace world_fakes {

struct Calls {
  int debuffClears = 0;
  int teammateSaves = 0;
  std::vector<int> lessonsTold;
};

Calls& calls();
void reset();

}  // namespace world_fakes
