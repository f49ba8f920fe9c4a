#pragma once
// The shipped item table, an empty bag of 10 slots, a view stack and the game clock, for the
// tests of the item screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "framework/common/res_location.hpp"

namespace inventory_test {

enum Item : int { kWood = 1, kStone = 2, kLeather = 6, kParts = 12, kKnife = 33, kCap = 48, kBerries = 8 };

class InventoryTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  void frames(int n);
  // Fills `slots` bag slots with full stacks of stone.
  void fillSlotsWithStone(int slots);
  // The shipped message table in a language, which becomes the current one.
  static void speak(vorn::res_Location language);
  // Every text below a view, shown now or not.
  static std::vector<std::string> textsBelow(engine::GameObject* root);
  // A text with Chinese characters and Latin letters both: a label in two languages at once.
  static bool mixesLanguages(const std::string& text);
  static bool hasChinese(const std::string& text);

  engine::Application app;
};

}  // namespace inventory_test
