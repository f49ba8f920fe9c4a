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
  int weather = 0;  // the weather the model reports (WeatherType)
  std::vector<const void*> weatherListeners;
  std::vector<std::string> weatherPictures;
};

// Runs every weather listener, as a change of the weather does.
void changeWeather(int weather);

Calls& calls();
void reset();

}  // namespace hud_fakes
