#pragma once
// The bag and the storehouse opened through the view stack with their shipped layouts, over the
// shipped item table with every lesson done, and the pieces a test puts in the bag, the
// storehouse and the slots.
#include <string>
#include <vector>

#include "player/material_base.hpp"
#include "tests/screens/inventory/inventory_fixture.hpp"

class BagView;
class StoreHouse;
class TeammateData;

namespace vorn::UI {
class BaseUI;
}

namespace inventory_test {

enum Piece : int { kBow = 34, kRod = 35, kCrowbar = 36, kJacket = 38, kAxe = 42, kArrow = 9, kFireArrow = 65, kBait = 10,
                   kRepairKit = 121 };

class ItemScreenTest : public InventoryTest {
 protected:
  void SetUp() override;

  BagView* openBag();
  StoreHouse* openStore(TeammateData* companion = nullptr);
  // A companion on the scene, started.
  TeammateData* companion(bool wearsArmour, std::vector<int> weapons);

  // A weapon in the storehouse held in the player's weapon slot, or an armour piece worn in its
  // slot; durability -1 leaves it full.
  MaterialRef wearWeapon(int slot, int dataId, int durability = -1);
  MaterialRef wearArmour(int dataId, int durability = -1);
  // A stored instance of its own (not merged into a stack of the same item).
  MaterialRef storeApart(int dataId, int count, int durability = -1);
  // The same in the bag.
  MaterialRef carryApart(int dataId, int count, int durability = -1);
  // Shots of a data id in the bag, the storehouse and the weapon slots together.
  static int allShots(int dataId);
  // The toasts now on the view's canvas.
  static std::vector<std::string> toasts(vorn::UI::BaseUI* view);
  // The entries of the view's ammunition chooser: "20" for a stack's, "unload" for the unload entry.
  static std::vector<std::string> chooserEntries(vorn::UI::BaseUI* view);
};

}  // namespace inventory_test
