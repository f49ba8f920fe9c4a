#pragma once
// The world map dialog (view 10); travelling from it goes through the game controller.
#include "framework/ui/base_ui.hpp"

class bigMap : public vorn::UI::BaseUI {
 public:
  // The storehouse-to-bag transfer panel instead of the map (set by its opener before the
  // dialog starts).
  bool toPickup = false;
};
