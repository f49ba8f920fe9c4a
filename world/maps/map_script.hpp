#pragma once
// The root component of every map. Declared here only as far as the player record and the
// scripted object base use it (the map root's children, such as "arrow"); the world's own code
// completes it.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "framework/scripts/base_script.hpp"

class Monster;

class MapScript : public engine::Component {
 public:
  // Scripts enabled later without a map of their own belong to this one.
  void awake() override { BaseScript::s_sceneMap = this; }

  // Declared ahead for the monsters' distances, targets, registration and death; defined by its
  // owner.
  engine::Ref<engine::GameObject> m_PlayerRole;  // every distance to the player is measured to it
  std::vector<engine::Ref<Monster>> mMonsters;   // the map's living monsters
  // Plane distance from pos to the player.
  float getDistanceToRole(engine::Vec2 pos);
  // The nearest companion when strictly nearer to the monster than the player, else the player.
  engine::Vec2 getMonsterAttackTarget(engine::Vec2 monsterPos);
  float getMonsterAttackTrgetDistance(engine::Vec2 monsterPos);
  // Registers a starting monster and applies its saved state.
  void OnMonsterStart(Monster* m);
  // Records the death and leaves the corpse with the loot; phrase "" for none.
  void OnMonsterDie(Monster* m, const std::string& phrase);
};
