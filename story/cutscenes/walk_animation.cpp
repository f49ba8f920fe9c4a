#include "story/cutscenes/walk_animation.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/skeleton/skeleton_animation.hpp"

namespace {
// Slower than this counts as standing: an agent easing into its goal should not tread air.
constexpr float kStillSpeed = 0.05f;
}  // namespace

void WalkAnimation::update() {
  auto* agent = gameObject()->getComponent<engine::NavAgent>();
  auto* skeleton = gameObject()->getComponent<engine::SkeletonAnimation>();
  if (!agent || !skeleton || !skeleton->valid()) return;
  const engine::Vec2 v = agent->velocity();
  const bool walking = v.x * v.x + v.y * v.y > kStillSpeed * kStillSpeed;
  if (walking == m_walking) return;
  m_walking = walking;
  skeleton->state().setAnimation(0, walking ? m_walkAnimation : m_standAnimation, true);
}

ENGINE_COMPONENT(WalkAnimation)
