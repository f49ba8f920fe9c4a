#pragma once
// A creature of the prologue that paces between two points: every m_waitTime seconds it turns
// towards the other point and walks there in m_speed seconds, then stands by. The wait counts
// from the start of each walk.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/tween/tween.hpp"

class teachMonsterAi : public engine::Component {
 public:
  engine::Vec2 m_posA{}, m_posB{};
  float m_rotateA = 0, m_rotateB = 0;  // z angles, degrees
  bool isInitPos = true;                // at the first point
  float m_speed = 2;                    // seconds a walk takes
  float m_waitTime = 0;
  float timer = 0;
  std::string m_moveAnim = "walk";
  std::string m_standbyAnim = "standby";

  static void reflect(engine::Fields<teachMonsterAi>& f);

 protected:
  void update() override;

 private:
  void play(const std::string& anima);
  engine::Tween m_walk;
};
