/*
 * Starts a non-looping animation on track 0 of a node's skeleton, taking over from whatever that
 * track was playing; a null node simply gives false.
 */
#include "story/node_animation.hpp"

#include "engine/skeleton/skeleton_animation.hpp"

namespace node_animation {

bool playOnce(engine::GameObject* node, const std::string& animation) {
  auto* skeleton = node ? node->getComponent<engine::SkeletonAnimation>() : nullptr;
  if (!skeleton || !skeleton->valid()) return false;
  skeleton->state().setAnimation(0, animation, false);
  return true;
}

}  // namespace node_animation
