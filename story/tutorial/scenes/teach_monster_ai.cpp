/*
 * Alternates a transform between two points with a timer and a tween, using isInitPos to choose
 * the angle and the target of each walk.
 */
#include "story/tutorial/scenes/teach_monster_ai.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/tween/tweens.hpp"

void teachMonsterAi::update() {
  timer += engine::Time::deltaTime();
  if (timer <= m_waitTime) return;
  timer = 0;
  transform().setRotation(isInitPos ? m_rotateA : m_rotateB);
  play(m_moveAnim);
  // When m_waitTime is shorter than m_speed, say 1 s against 2 s, the last walk is still running
  // here; left alive, it would pull against the new one and switch to standby in mid-walk.
  m_walk.kill();
  m_walk = engine::tween::move(&transform(), isInitPos ? m_posB : m_posA, m_speed).onComplete([this] { play(m_standbyAnim); });
  // Flipped as the walk starts, after the angle and target were read from it.
  isInitPos = !isInitPos;
}

// Loops the animation; an empty name leaves the current one playing.
void teachMonsterAi::play(const std::string& anima) {
  auto* skeleton = gameObject()->getComponentInChildren<engine::SkeletonAnimation>();
  if (skeleton && skeleton->valid() && !anima.empty()) skeleton->state().setAnimation(0, anima, true);
}

void teachMonsterAi::reflect(engine::Fields<teachMonsterAi>& f) {
  f.add("m_posA", &teachMonsterAi::m_posA)
      .add("m_posB", &teachMonsterAi::m_posB)
      .add("m_rotateA", &teachMonsterAi::m_rotateA)
      .add("m_rotateB", &teachMonsterAi::m_rotateB)
      .add("isInitPos", &teachMonsterAi::isInitPos)
      .add("m_speed", &teachMonsterAi::m_speed)
      .add("m_waitTime", &teachMonsterAi::m_waitTime)
      .add("timer", &teachMonsterAi::timer)
      .add("m_moveAnim", &teachMonsterAi::m_moveAnim)
      .add("m_standbyAnim", &teachMonsterAi::m_standbyAnim);
}

ENGINE_COMPONENT(teachMonsterAi)
