#pragma once
// Stand-ins for the calls the player record makes of the game controller, the player character,
// the companion roster and the tutorial guide (world_links): they record what they were asked.
#include <string>
#include <vector>

namespace world_fakes {

struct Calls {
  bool inHome = false;
  int debuffClears = 0;
  int teammateSaves = 0;
  bool teammatesSaved = true;  // what the companions' save answers
  int initGames = 0;
  std::vector<int> lessonsTold;
};

Calls& calls();
void reset();

}  // namespace world_fakes
