#pragma once
// One animation playing (or queued) on a track of an AnimationState. Entries are shared: game
// code may keep one after it has ended and still read its name and times.
#include <functional>
#include <memory>
#include <string>

#include "engine/skeleton/animation.hpp"

namespace engine {

class TrackEntry;
using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class TrackEntry {
 public:
  TrackEntry(const Animation& animation, int track, bool looping)
      : loop(looping), animation_(&animation), track_(track) {}

  const Animation& animation() const { return *animation_; }
  const std::string& animationName() const { return animation_->name(); }
  float animationDuration() const { return animation_->duration(); }
  int trackIndex() const { return track_; }

  bool loop = false;
  // Speed of this entry on top of the state's and the skeleton's time scale.
  float timeScale = 1;
  // Crossfade length when this entry takes over its track (taken from the state's mix table
  // when the entry is made; may be changed until it starts).
  float mixDuration = 0;

  // Seconds played, scaled by timeScale; grows past the duration (also for looping entries).
  float trackTime() const { return static_cast<float>(trackTime_); }
  // Position within the animation: wrapped for a looping entry, held at the end otherwise.
  float animationTime() const;
  float mixTime() const { return mixTime_; }
  // The delay asked for when the entry was queued.
  float delay() const { return requestedDelay_; }
  // Played through at least once.
  bool isComplete() const { return trackTime_ >= animation_->duration(); }
  bool hasEnded() const { return ended_; }

  // Heard before the state's own listeners of the same kind.
  std::function<void(TrackEntry&)> onStart, onComplete, onEnd;
  std::function<void(TrackEntry&, const SkeletonEvent&)> onEvent;

 private:
  friend class AnimationState;

  const Animation* animation_;
  int track_;
  double trackTime_ = 0;
  double switchAt_ = 0;  // queued: the previous entry's track time at which this one takes over
  float wait_ = 0;       // current: seconds still to wait before playing
  float requestedDelay_ = 0;
  float mixTime_ = 0;
  bool firstStep_ = true;  // the next step also fires what sits at time 0
  bool ended_ = false;
  bool endedByHandler_ = false;  // ended from inside a callback: its pending events are dropped
  TrackEntryPtr from_;  // the entry being faded out
};

}  // namespace engine
