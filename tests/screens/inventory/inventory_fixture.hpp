#pragma once
// The shipped item table, an empty bag of 10 slots, a view stack and the game clock, for the
// tests of the item screens.
#include <gtest/gtest.h>

#include "engine/core/application.hpp"

namespace inventory_test {

enum Item : int { kWood = 1, kStone = 2, kLeather = 6, kParts = 12, kKnife = 33, kCap = 48, kBerries = 8 };

class InventoryTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  void frames(int n);
  // Fills `slots` bag slots with full stacks of stone.
  void fillSlotsWithStone(int slots);

  engine::Application app;
};

}  // namespace inventory_test
