/*
 * Copies a bone's world position, and its rotation if wanted, onto the follower's object.
 */
#include "engine/skeleton/bone_follower.hpp"

#include "engine/core/component_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/skeleton/skeleton_animation.hpp"

namespace engine {

void BoneFollower::reflect(Fields<BoneFollower>& f) {
  f.add("boneName", &BoneFollower::boneName).add("followRotation", &BoneFollower::followRotation);
}

bool BoneFollower::follow() {
  // The search starts at the parent, so a skeleton on the follower's own object is not considered.
  // The result is kept; while there is none, each call searches again.
  if (!skeleton_) {
    GameObject* parent = gameObject()->parent();
    skeleton_ = parent ? parent->getComponentInParent<SkeletonAnimation>() : nullptr;
    if (!skeleton_) return false;
  }
  const std::string& bone = boneName.empty() ? gameObject()->name() : boneName;
  std::optional<Vec2> position = skeleton_->boneWorldPosition(bone);
  if (!position) return false;
  transform().setPosition(*position);
  // Reached only once the position lookup has found the bone.
  if (followRotation) transform().setRotation(*skeleton_->boneWorldRotation(bone));
  return true;
}

ENGINE_COMPONENT(BoneFollower)

}  // namespace engine
