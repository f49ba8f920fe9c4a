#pragma once
// Unix time: seconds, with fraction, from 1970-01-01 00:00:00 to now in UTC. Respawn and collect
// times count on it, so they go on while the game is closed. A run may shift it, to come back
// "later" (the headless runner's option), and tests may pin it to a value of their own.
class UnixClock {
 public:
  // The system clock plus the shift, or the pinned value.
  static double now();
  // Seconds added to the system clock from now on.
  static void setShift(double seconds);
  static double shift();
  // now() gives exactly this until unpinned (tests).
  static void pin(double unixSeconds);
  static void unpin();
};
