#pragma once
// The minimap dialog (view 14): the current map with the player's marker.
#include "engine/core/math.hpp"
#include "framework/ui/base_ui.hpp"

class MapScript;

class minMap : public vorn::UI::BaseUI {
 public:
  // Opens the minimap of that map with the player at its position and rotation.
  static void showMinMap(MapScript* ms, engine::Vec2 playerPosition, float playerRotation);
};
