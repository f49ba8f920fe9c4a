#pragma once
// The light the player carries at night: a hole in the darkness that follows the player
// character wherever it goes, kept while the darkness is open (closing the darkness, or a
// cut-scene clearing the lights, takes it away; it comes back on the next frame the darkness is
// open). It takes one of the nine slots like any light.
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

class PlayerLight : public engine::Component {
 public:
  int m_range = 130;  // reference pixels (1.3 world units)

  static void reflect(engine::Fields<PlayerLight>& f) { f.add("m_range", &PlayerLight::m_range); }

 protected:
  void lateUpdate() override;
};
