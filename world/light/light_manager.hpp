#pragma once
// The darkness effect's light points. Declared here as far as the opening cut-scene calls it;
// the world's own code defines it.

class LightManager {
 public:
  // Declared ahead for the opening cut-scene; defined by its owner.
  // Removes every light of the darkness effect (nothing without an effect).
  static void clearByteach();
};
