#pragma once
// The home storehouse dialog (dialog 13). Declared ahead for the companion talk's give and
// treat buttons, which open it for a companion; defined by its owner, which replaces this file.
#include "framework/ui/base_ui.hpp"

class TeammateData;

class StoreHouse : public vorn::UI::BaseUI {
 public:
  // Declared ahead for the companion talk; defined by its owner.
  bool m_isRole = true;                 // the player's own equipment, not a companion's
  TeammateData* m_teamData = nullptr;  // the companion being equipped
};
