#pragma once
// The stormy night of the prologue's shore: when its object comes on, it darkens the world to
// its colour and opens a hole of light around the player and around each of its items; from
// then on an item keeps its light only while the player is within six units of it.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

class teachAboutLight : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> m_itemSmall;
  std::vector<engine::Ref<engine::GameObject>> m_itemBig;
  int m_rangeSmall = 190;
  int m_rangBig = 220;
  engine::Color m_color{0, 0, 0, 0.75f};  // the darkness
  bool isRefresh = false;

  static constexpr float kLitWithin = 6;
  static constexpr int kPlayerRange = 130;

  static void reflect(engine::Fields<teachAboutLight>& f);

 protected:
  void onEnable() override;
  void update() override;

 private:
  void refresh(const std::vector<engine::Ref<engine::GameObject>>& items, int range, engine::Vec2 player);
};
