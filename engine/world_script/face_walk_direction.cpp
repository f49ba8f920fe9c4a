/*
 * Turns the object towards its agent's velocity by a limited step in late update, and leaves the
 * facing alone while the agent is all but still.
 */
#include "engine/world_script/face_walk_direction.hpp"

#include <cmath>

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/nav/nav_agent.hpp"

namespace engine {

void FaceWalkDirection::lateUpdate() {
  const NavAgent* agent = gameObject()->getComponent<NavAgent>();
  if (!agent || lengthSquared(agent->velocity()) < 1e-6f) return;
  const Vec2 v = agent->velocity();
  const float goal = std::atan2(v.y, v.x) * kRad2Deg - 90;
  const float now = transform().rotation();
  // Takes the shorter way round: from 200 to a goal of -90 the plain difference is -290, which
  // becomes a turn of 70.
  const float diff = std::remainder(goal - now, 360.0f);
  const float step = turnSpeed * Time::deltaTime();
  transform().setRotation(std::fabs(diff) <= step ? goal : now + (diff > 0 ? step : -step));
}

ENGINE_COMPONENT(FaceWalkDirection)

}  // namespace engine
