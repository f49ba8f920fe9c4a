#pragma once
// A light on the map: coming within its radius opens a hole of light in the darkness. Declared
// here only as far as the game controller reads it; the light's own code defines it.
#include "world/triggers/role_diatnce_event.hpp"

class LightPoint2D : public RoleDiatnceEvent {
 public:
  // Declared ahead for the game controller's light holes; defined by its owner.
  float m_lightRange = 2;  // world units
};
