#pragma once
// A light source on a map (a torch, a lit window): a distance trigger that is a hole in the
// darkness while the player is within its radius. It announces itself on "DistanceEvent" with
// "type" GameEvent_Trigger_lihgt (8), "active" true or false and "LightPoint" (this component,
// a LightPoint2D*); the game controller answers with LightManager::addLightPoing of its object
// and a radius of m_lightRange × 100 reference pixels, or removeLightPoing.
//
// A point that is switched off or unloaded while lit takes its hole with it, so no item is left
// behind with a target that is gone.
#include "engine/core/fields.hpp"
#include "world/triggers/role_diatnce_event.hpp"

class LightPoint2D : public RoleDiatnceEvent {
 public:
  float m_lightRange = 2;  // world units

  // The hole's radius in reference pixels (1 world unit is 100).
  int lightRadius() const { return static_cast<int>(m_lightRange * 100); }

  void OnAtived() override;
  void OnDisActive() override;

  static void reflect(engine::Fields<LightPoint2D>& f);

 protected:
  void awake() override;
  void onDisable() override;

 private:
  void announce(bool active);
};
