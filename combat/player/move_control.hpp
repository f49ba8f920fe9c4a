#pragma once
// The player character's legs: the rigid body's velocity and facing, the leg animation, and
// the movement state the stamina rule and the character read. The character decides when to
// walk, run or stop and how fast; this carries it out. The legs hold the body to the velocity
// they were last given (none while standing) at every physics step, so a creature that shoves
// the character moves it while they touch but does not set it sliding.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/skeleton/skeleton_animation.hpp"

class moveControl : public engine::Component {
 public:
  enum moveState {
    moveState_none = -1,
    moveState_normal = 0,  // walking
    moveState_run = 1,
    moveState_attack = 2,  // moving while charging or attacking
    moveState_stop = 3,
    moveState_max = 4,
  };

  engine::Ref<engine::Rigidbody2D> m_rigidbody;
  float m_spd = 0;
  bool m_enableMove = true;
  moveState m_state = moveState_stop;
  engine::Ref<engine::SkeletonAnimation> m_spineAnimation;
  std::string m_walkAnimation = "move";
  std::string m_standbyAnimation = "standby";
  bool m_lockRotation = false;
  bool m_lastMoveIsRun = false;

  // Velocity dir / |dir| * m_spd and, unless the rotation is locked, the facing along dir.
  void move(engine::Vec2 dir);
  void stop();
  void toWalk();
  void toRun();
  void toAttack();
  bool isMoving() const;
  void setMoveEnable(bool moveable);
  void setRotationLock(bool needlock) { m_lockRotation = needlock; }
  void setWalkAnimation(const std::string& anima);
  void setStandbyAnimation(const std::string& anima) { m_standbyAnimation = anima; }
  bool isRuning() const { return m_lastMoveIsRun; }
  bool isResetRun() const { return m_lastMoveIsRun; }
  void setIsRun(bool isRun) { m_lastMoveIsRun = isRun; }
  moveState getCurState() const { return m_state; }
  void setSpeed(float spd) { m_spd = spd; }

  // The facing rule shared with the charge: (0, 0, s * angle(n) - 90), s = -1 below the x axis.
  static float facingOf(engine::Vec2 dir);

  static void reflect(engine::Fields<moveControl>& f);

 protected:
  void start() override;
  void fixedUpdate() override;
  void onDestroy() override;

 private:
  void playLegs(const std::string& anima);
  void setVelocity(engine::Vec2 v);
  int m_eventListener = 0;
  engine::Vec2 m_velocity{};  // what the legs hold the body to
};
