#pragma once
// Real UTC time as the world counts it for refreshes and respawns: Unix seconds with fraction,
// running on while the game is closed. A run may shift it (tests of a refresh across runs).
namespace engine::wall_clock {

double unixNow();
// Seconds added to every later reading.
void setShift(double seconds);
double shift();

}  // namespace engine::wall_clock
