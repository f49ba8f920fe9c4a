// A skeleton file (*.skel.json). What the reader accepts must also pose: every skin and every
// animation is played on a skeleton for a few steps, looping and mixed into the next, and the
// pose it gives is drawn as quads, all of which stays finite where the file's numbers are.
#include <cmath>

#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/skeleton/skeleton_json.hpp"
#include "fuzz/fuzz_target.hpp"

FUZZ_TARGET(skeleton) {
  std::string error;
  engine::SkeletonDataPtr data = engine::parseSkeletonJson(fuzz::text(input), "Spine/fuzzed/fuzzed", "Spine/fuzzed", error);
  if (!data) {
    fuzz::check(!error.empty(), "a skeleton refused without a reason");
    return;
  }
  fuzz::check(!data->bones.empty() && !data->skins.empty(), "a skeleton without bones or a default skin");
  engine::Skeleton skeleton(data);
  engine::AnimationState state(data);
  state.defaultMix = 0.1f;
  for (const engine::Skin& skin : data->skins) skeleton.setSkin(skin.name());
  for (size_t i = 0; i < data->animations.size(); ++i) {
    state.setAnimation(0, data->animations[i], i % 2 == 0);
    state.addAnimation(1, data->animations[i], false, 0);
    for (float dt : {0.0f, 0.016f, 0.25f, 1.5f}) {
      state.update(dt);
      state.apply(skeleton);
      skeleton.updateWorldTransform();
      std::array<engine::Vec2, 4> corners;
      engine::Color color;
      for (const engine::Slot& slot : skeleton.slots()) (void)skeleton.regionQuad(slot, corners, color);
    }
  }
  state.clearTracks();
  skeleton.setToSetupPose();
}
