/*
 * Plays a fixed sequence on the monster by chaining tween callbacks: a looping walk, one strike,
 * then a looping standby 4.3 s after the start (2.5 + 1.8).
 */
#include "story/tutorial/scenes/teach_boss_move.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/tween/tweens.hpp"

void teachBossMove::onEnable() {
  if (!monster) return;
  if (auto* skeleton = monster->getComponentInChildren<engine::SkeletonAnimation>()) skeleton->initialize();
  changeAnima("walk", true);
  engine::Ref<teachBossMove> self(this);
  // Enabling again restarts the walk, so the earlier one is stopped before two tweens move the
  // same transform.
  m_walk.kill();
  m_walk = engine::tween::move(&monster->transform(), m_pos, kWalkSeconds).onComplete([self] {
    // The callbacks run later, when this component may be gone; the reference is tested before
    // each use.
    if (!self) return;
    self->changeAnima("attack2", false);
    engine::tween::wait(kStrikeSeconds).setTarget(self.get()).onComplete([self] {
      if (self) self->changeAnima("standby", true);
    });
  });
}

void teachBossMove::changeAnima(const char* anima, bool loop) {
  auto* skeleton = monster ? monster->getComponentInChildren<engine::SkeletonAnimation>() : nullptr;
  if (skeleton && skeleton->valid()) skeleton->state().setAnimation(0, anima, loop);
}

void teachBossMove::reflect(engine::Fields<teachBossMove>& f) {
  f.add("m_pos", &teachBossMove::m_pos).add("monster", &teachBossMove::monster);
}

ENGINE_COMPONENT(teachBossMove)
