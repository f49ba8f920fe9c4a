/*
 * Wraps common skeleton requests so that callers may pass a null or unloaded skeleton and get an
 * empty answer or no effect.
 */
#include "engine/skeleton/skeleton_calls.hpp"

#include "engine/core/game_object.hpp"
#include "engine/skeleton/skeleton_animation.hpp"

namespace engine::skeleton_calls {

SkeletonAnimation* find(const GameObject* object) {
  return object ? object->getComponentInChildren<SkeletonAnimation>(true) : nullptr;
}

bool has(SkeletonAnimation* skeleton, std::string_view animation) {
  return skeleton && skeleton->valid() && skeleton->data().findAnimation(animation) != nullptr;
}

std::string current(SkeletonAnimation* skeleton, int track) {
  if (!skeleton || !skeleton->valid()) return {};
  return std::string(skeleton->state().currentName(track));
}

void play(SkeletonAnimation* skeleton, int track, std::string_view animation, bool loop, bool reinitialise) {
  // Checked before reinitialising, so an unknown name leaves the current pose and tracks alone.
  if (!has(skeleton, animation)) return;
  // This also restarts the component's own animationName on track 0, which keeps playing there if
  // track is another one.
  if (reinitialise) skeleton->initialize();
  skeleton->state().setAnimation(track, animation, loop);
}

int onComplete(SkeletonAnimation* skeleton, std::function<void(const std::string& animation)> listener) {
  // With no skeleton, 0 is returned and the listener is dropped.
  if (!skeleton || !skeleton->valid()) return 0;
  return skeleton->state().onComplete.add(
      [listener = std::move(listener)](TrackEntry& entry) { listener(entry.animationName()); });
}

}  // namespace engine::skeleton_calls
