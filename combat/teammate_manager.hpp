#pragma once
// The companion roster. Declared here only as far as the player save calls it; the combat code
// defines it.

class TeammateManager {
 public:
  // Writes the companion file of every recruited companion.
  static void saveTeammate();
};
