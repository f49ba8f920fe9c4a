#pragma once
// The shipped item table, an empty bag of 10 slots, a view stack and the game clock, for the
// tests of the item screens.
#include <gtest/gtest.h>

#include <initializer_list>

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
  // Each label below a view (by its path) shows its key's text in the current language, which is
  // `language`; and no text below the view is in two languages at once, nor Chinese in English.
  struct Label {
    const char* path;
    const char* key;
  };
  static void expectLabels(engine::GameObject* view, vorn::res_Location language, std::initializer_list<Label> labels);

  engine::Application app;
};

}  // namespace inventory_test
