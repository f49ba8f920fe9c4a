#pragma once
// A companion on a map. Declared here only as far as the game controller calls it; the
// companions' code defines it.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

class TeammateLogic : public engine::Component {
 public:
  // Declared ahead for recruiting a temporary companion on its map; defined by its owner.
  engine::Ref<engine::GameObject> m_follower;  // the character it follows
  bool m_active = false;                       // it follows and fights
  engine::Vec2 m_homePos;                      // where it stands at home
};
