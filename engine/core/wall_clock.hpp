#pragma once
// The device's calendar clock, the one place the program reads it. Respawns, refreshes and
// saves count in real (Unix) time that goes on while the game is closed; a scenario run can
// move this clock forward to come back "later" without waiting.
#include <chrono>

namespace engine::wall_clock {

// The device clock, moved on by the shift.
std::chrono::system_clock::time_point now();
// Seconds, with their fraction, since 1970-01-01 00:00:00 UTC.
double unixSeconds();
// Moves every later reading by this many seconds (0: the device clock as it is).
void setShift(double seconds);
double shift();
// Every reading gives exactly this Unix time until unpinned (tests of respawns and refreshes).
void pin(double unixSeconds);
void unpin();

}  // namespace engine::wall_clock
