#pragma once
// The shipped content pack in a scene with the view manager, the game clock, the game controller,
// the player character and the real HUD layout, over a fresh data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "screens/hud/game_view.hpp"

class GameControl;

namespace hud_test {

// Item ids of the shipped table.
enum Item : int {
  kKnife = 33,    // a blade
  kBow = 34,      // arrows
  kRod = 35,      // fishing
  kAxe = 42,      // a blade, two stars
  kArrow = 9,
  kBerries = 8,   // food: 10 power
  kWater = 18,    // food: 8 power
  kBandage = 60,  // medicine: 20 HP
};

class HudFixture : public ::testing::Test {
 protected:
  engine::Application app{engine::AppConfig{.maxDeltaTime = 1}};
  std::filesystem::path data;
  GameView* hud = nullptr;

  void SetUp() override;
  void TearDown() override;

  // Opens the HUD as play does and runs its start.
  GameView* openHud();
  void step(float seconds, float dt = 1.0f / 60);
  void frames(int n);
  // A tap at the centre of a node's rectangle, through the event system.
  void tap(engine::GameObject* node);
  engine::GameObject* node(const std::string& pathUnderCanvas) const;
  // The texts of the toasts now on the HUD's canvas.
  std::vector<std::string> toasts() const;
  GameControl* control() const;
  // A weapon of the item table put in a weapon slot (worn, in the storehouse).
  int wearWeapon(int slot, int dataId, int durability);
};

}  // namespace hud_test
