#pragma once
// The runner of action cut-scenes, several at a time. Declared here as far as the rest of the
// game calls it; the story code defines it.
#include <functional>
#include <vector>

#include "engine/core/game_object.hpp"

class ActionCinema;

class ActionCinemaManager {
 public:
  // Registers the cut-scene as running at its first command and runs that command.
  static void StartActionCinema(ActionCinema* cinema);
  // Called with each cut-scene that finishes.
  static void addFinishedCallBack(std::function<void(ActionCinema*)> callback);
  // The object that commands acting on the player move.
  static void setRoleObject(engine::GameObject* role);
  static std::vector<ActionCinema*> getCurrentActiveActionCinema();
  // False while a running cut-scene hides the HUD.
  static bool canOpenUI();
};
