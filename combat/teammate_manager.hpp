#pragma once
// The companion roster. Declared here only as far as the player save calls it; the combat code
// defines it.
#include <string>
#include <vector>

#include "engine/core/math.hpp"

class TeammateLogic;

namespace engine {
class GameObject;
}

class TeammateManager {
 public:
  // Writes the companion file of every recruited companion.
  static void saveTeammate();

  // Declared ahead for the start of play, recruiting and map changes of the game controller;
  // defined by its owner.
  // Creates the companion of that template and adds it to the roster.
  static TeammateLogic* InstantiateTeammate(const std::string& path);
  // A temporary companion that joined the player on the map of that state file name.
  static void addDynamicTeammate(TeammateLogic* tl, const std::string& mapName);
  // A field map was entered: temporary companions of other maps leave.
  static void onMapChanged(const std::string& mapName);
  // Every map change hides the recruited companions but the follower.
  void isHideTeamer(bool isHide);
  // Shows every recruited companion and puts the i-th at points[i] (its home position).
  void resetHomeTeammatePos(const std::vector<engine::Vec2>& points);
  // An action cut-scene that hides the controls starts / ends.
  static void onActionCinemaStart();
  static void onActionCinemaEnd();
  // The roster, made on first use.
  static TeammateManager& Instance();
  // Declared ahead for the map root's choice of a monster's target; defined by its owner.
  // The companion that follows the player or fights on this map nearest to target; none when none does.
  static engine::GameObject* getNearestTeammateToTaregt(engine::Vec2 target);
};
