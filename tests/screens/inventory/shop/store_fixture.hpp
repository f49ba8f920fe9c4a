#pragma once
// The main shop as play opens it: the shipped tables (items, goods, texts, sign-in rewards),
// the view stack, the game clock, the game controller that grants what is bought, the stand-in
// ad network with videos of one second, and a fresh data folder and player.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "screens/inventory/shop/store_view.hpp"

class GameControl;

namespace shop_test {

class StoreFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The shop dialog, started.
  StoreView* open();
  void frames(int n);
  void seconds(float s);
  // The node at a path below the shop's root ("Panel/bg/btn_ad").
  engine::GameObject* node(const std::string& path) const;
  bool active(const std::string& path) const;
  std::string text(const std::string& path) const;
  // The texts of the toasts on the shop's canvas, oldest first.
  std::vector<std::string> toasts() const;

  engine::Application app;
  std::filesystem::path data;
  GameControl* control = nullptr;
  StoreView* shop = nullptr;
};

// The copy of a good in the list now shown (a card of the hot tab or a row).
inline std::string goodPath(int id, bool hot) {
  return std::string("Panel/Panel (1)/") + (hot ? "Panel_hot" : "Panel_normal") + "/list/Content/" + std::to_string(id);
}

}  // namespace shop_test
