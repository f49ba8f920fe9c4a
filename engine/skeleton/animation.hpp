#pragma once
// A named animation: keyed channels and events over `duration` seconds.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/skeleton/event.hpp"
#include "engine/skeleton/timeline.hpp"

namespace engine {

class Skeleton;

class Animation {
 public:
  explicit Animation(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  float duration() const { return duration_; }

  std::vector<BoneTimeline> bones;
  std::vector<ColorTimeline> colors;
  std::vector<AttachmentTimeline> attachments;
  std::vector<DrawOrderTimeline> drawOrder;
  std::vector<SkeletonEvent> events;  // sorted by time

  // Call once the channels are filled: sorts the events, records what the animation keys and
  // sets the duration (the explicit one when positive, else the last key or event).
  void finish(float explicitDuration);

  // Poses the skeleton at `time` seconds, blending each keyed value towards the animation's by
  // alpha. Attachments and draw order switch once alpha reaches one half.
  void apply(Skeleton& skeleton, float time, float alpha) const;
  // The outgoing side of a crossfade towards `incoming` (which is applied afterwards at `mix`):
  // values the incoming animation keys are written fully, so it can blend over them; the rest
  // fade back towards the setup pose as the mix goes on.
  void applyMixingOut(Skeleton& skeleton, float time, float mix, const Animation& incoming) const;

  bool keys(uint32_t target) const;

 private:
  template <class AlphaOf>
  void applyWith(Skeleton& skeleton, float time, AlphaOf alphaOf) const;

  std::string name_;
  float duration_ = 0;
  std::vector<uint32_t> targets_;  // sorted channelTarget values
};

}  // namespace engine
