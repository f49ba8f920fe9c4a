#pragma once
// The boss's entrance in the closing scene: when its object comes on, the boss walks to its mark
// in 2.5 s, strikes ("attack2") and, 1.8 s later, stands by.
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/tween/tween.hpp"

class teachBossMove : public engine::Component {
 public:
  engine::Vec2 m_pos{};                     // where the boss stops
  engine::Ref<engine::GameObject> monster;  // the boss, with a skeletal animation

  static constexpr float kWalkSeconds = 2.5f;
  static constexpr float kStrikeSeconds = 1.8f;

  // The boss's skeleton plays `anima` from its start.
  void changeAnima(const char* anima, bool loop);

  static void reflect(engine::Fields<teachBossMove>& f);

 protected:
  void onEnable() override;

 private:
  engine::Tween m_walk;
};
