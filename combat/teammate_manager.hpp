#pragma once
// The companion roster. Declared here only as far as the player save calls it; the combat code
// defines it.

class TeammateManager {
 public:
  // Writes the companion file of every recruited companion.
  static void saveTeammate();

  // Declared ahead for the end of an action cut-scene (the game controller's story hand-offs);
  // defined by its owner. The companions stood by while the HUD was hidden; they go on.
  static void onActionCinemaEnd();
};
