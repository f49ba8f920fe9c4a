#pragma once
// Plays animations on numbered tracks and poses a skeleton from them. Higher tracks are applied
// after lower ones and override what both key.
//
// Callbacks, each heard first by the entry's own handler and then by the state's listeners:
//   start     an entry became the current one of its track
//   event     a keyed event was crossed; exactly once per crossing, across loop turns and for
//             steps longer than a whole loop (up to the last thousand turns of one step); an
//             entry being faded out fires none
//   complete  an entry reached the end of its animation; for a looping entry at every turn
//   end       an entry stopped for good: replaced, cleared, or taken over by the next in line
// Callbacks run after the step that caused them, so a handler may set or clear animations; what
// it starts is heard in the same round.
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/listeners.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/skeleton/skeleton_data.hpp"
#include "engine/skeleton/track_entry.hpp"

namespace engine {

class AnimationState {
 public:
  static constexpr int kMaxTracks = 16;

  explicit AnimationState(SkeletonDataPtr data);

  const SkeletonData& data() const { return *data_; }
  // Plays animations of other data from now on; the tracks are dropped as by reset().
  void setData(SkeletonDataPtr data);

  // Speed of every track (the per-skeleton time scale).
  float timeScale = 1;
  // Crossfade used between two animations that have no entry of their own in the mix table.
  float defaultMix = 0;
  void setMix(std::string_view from, std::string_view to, float duration);
  float mix(const Animation& from, const Animation& to) const;

  // Replaces whatever plays on the track (the queue is dropped). Null, with the track unchanged
  // and an error logged, when the skeleton has no such animation or the track is out of range.
  TrackEntryPtr setAnimation(int track, std::string_view animation, bool loop);
  TrackEntryPtr setAnimation(int track, const Animation& animation, bool loop);
  // Queues after the track's last entry. delay > 0: seconds after that entry starts; delay <= 0:
  // that many seconds before it next reaches its end (its current loop, when it loops). On an
  // empty track the entry plays at once after waiting delay seconds.
  TrackEntryPtr addAnimation(int track, std::string_view animation, bool loop, float delay);
  TrackEntryPtr addAnimation(int track, const Animation& animation, bool loop, float delay);
  // Fades the track back to the setup pose over mixDuration seconds.
  TrackEntryPtr setEmptyAnimation(int track, float mixDuration);
  void clearTrack(int track);
  void clearTracks();
  // Drops every track and queued entry without telling anyone (a fresh start).
  void reset();

  TrackEntryPtr current(int track) const;
  // Name of the track's current animation, empty when nothing plays there.
  std::string_view currentName(int track) const;
  int trackCount() const { return static_cast<int>(tracks_.size()); }

  // Advances every track by dt seconds (scaled by timeScale) and runs the callbacks.
  void update(float dt);
  // Poses the skeleton: setup pose first, then every track in order. Call
  // Skeleton::updateWorldTransform afterwards.
  void apply(Skeleton& skeleton) const;

  Listeners<TrackEntry&> onStart, onComplete, onEnd;
  Listeners<TrackEntry&, const SkeletonEvent&> onEvent;

 private:
  struct Track {
    TrackEntryPtr current;
    std::deque<TrackEntryPtr> queue;
  };
  enum class NoteKind { Start, Event, Complete, End };
  struct Note {
    NoteKind kind;
    TrackEntryPtr entry;
    const SkeletonEvent* event;
  };

  Track* trackFor(int track, std::string_view animation);
  TrackEntryPtr makeEntry(int track, const Animation& animation, bool loop, const Animation* previous) const;
  void setCurrent(Track& track, TrackEntryPtr entry);
  void advance(Track& track, float dt);
  // Notes what the entry crosses while its track time goes from t0 to t1.
  void crossed(const TrackEntryPtr& entry, double t0, double t1);
  void endEntry(const TrackEntryPtr& entry);
  void drain();

  SkeletonDataPtr data_;
  std::vector<Track> tracks_;
  std::map<std::string, float, std::less<>> mixes_;  // "from\nto" -> seconds
  std::vector<Note> notes_;
  bool draining_ = false;
};

}  // namespace engine
