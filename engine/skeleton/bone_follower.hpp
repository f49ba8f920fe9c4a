#pragma once
// Keeps its object on a bone of the nearest SkeletonAnimation above it (a weapon sprite on the
// hand, a shot's muzzle). Runs in lateUpdate, after the skeletons have been posed.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/object.hpp"

namespace engine {

class SkeletonAnimation;

class BoneFollower : public Component {
 public:
  std::string boneName;  // empty: the follower's own object name
  bool followRotation = true;

  static void reflect(Fields<BoneFollower>& f);

  // Moves the object onto the bone now; false when there is no skeleton above or no such bone.
  bool follow();

 protected:
  void lateUpdate() override { follow(); }

 private:
  Ref<SkeletonAnimation> skeleton_;
};

}  // namespace engine
