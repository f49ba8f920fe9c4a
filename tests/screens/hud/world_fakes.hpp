#pragma once
// Stand-ins for the game controller, the player character, the companion roster and the
// tutorial guide, which the HUD calls: they record what they were asked.
#include <string>
#include <vector>

namespace hud_fakes {

struct Calls {
  bool inHome = false;
  bool fishing = false;
  int fishStops = 0;
  int fishTimerResets = 0;
  int fishStarts = 0;
  std::vector<int> foodsEaten;
  std::vector<int> herbsTaken;
  std::string nextMap;
  int nextMapEntry = -1;
  bool nextMapPickUp = false;
  int travels = 0;
  std::vector<int> cinemas;
  int speedChanges = 0;
  int attackReleases = 0;
};

Calls& calls();
void reset();

}  // namespace hud_fakes
