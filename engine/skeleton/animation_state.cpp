/*
 * Keeps a current entry and a queue per track, moves them through time and poses a skeleton from
 * them. The set, add and clear calls and update change the tracks first and only write notes of
 * what happened; drain then runs the handlers, once no track is in use any more. advance hands
 * over between queued entries and crossed finds the events and ends passed on the way. apply only
 * reads the result, so it shows the state as of the last update or change.
 */
#include "engine/skeleton/animation_state.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"

namespace engine {
namespace {

constexpr long long kMaxTurnsPerStep = 1000;

// Keys nothing, so in a crossfade to it applyMixingOut fades all the old values back to the setup
// pose.
const Animation& emptyAnimation() {
  static const Animation empty = [] {
    Animation a("<empty>");
    a.finish(0);
    return a;
  }();
  return empty;
}

// The separator keeps pairs apart that would otherwise join to the same text, such as "ab" to "c"
// and "a" to "bc".
std::string mixKey(std::string_view from, std::string_view to) {
  std::string key(from);
  key += '\n';
  key += to;
  return key;
}

}  // namespace

AnimationState::AnimationState(SkeletonDataPtr data) : data_(std::move(data)) {}

void AnimationState::setMix(std::string_view from, std::string_view to, float duration) {
  mixes_[mixKey(from, to)] = std::max(0.0f, duration);
}

float AnimationState::mix(const Animation& from, const Animation& to) const {
  if (mixes_.empty()) return defaultMix;
  auto it = mixes_.find(mixKey(from.name(), to.name()));
  return it == mixes_.end() ? defaultMix : it->second;
}

// Creates the tracks up to the asked one. Growing tracks_ may move them, so the pointer must not
// be used after handlers have run, since they can add tracks too.
AnimationState::Track* AnimationState::trackFor(int track, std::string_view animation) {
  if (track < 0 || track >= kMaxTracks) {
    log::error("skeleton ", data_->name, ": track ", track, " out of range for \"", animation, "\"");
    return nullptr;
  }
  if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(track + 1);
  return &tracks_[track];
}

TrackEntryPtr AnimationState::makeEntry(int track, const Animation& animation, bool loop,
                                        const Animation* previous) const {
  auto entry = std::make_shared<TrackEntry>(animation, track, loop);
  entry->mixDuration = previous ? mix(*previous, animation) : 0.0f;
  return entry;
}

TrackEntryPtr AnimationState::setAnimation(int track, std::string_view animation, bool loop) {
  const Animation* a = data_->findAnimation(animation);
  if (!a) {
    log::error("skeleton ", data_->name, " has no animation \"", animation, "\"");
    return nullptr;
  }
  return setAnimation(track, *a, loop);
}

TrackEntryPtr AnimationState::setAnimation(int track, const Animation& animation, bool loop) {
  Track* t = trackFor(track, animation.name());
  if (!t) return nullptr;
  t->queue.clear();  // never started, so they get no callbacks
  TrackEntryPtr entry = makeEntry(track, animation, loop, t->current ? &t->current->animation() : nullptr);
  setCurrent(*t, entry);
  drain();
  return entry;
}

TrackEntryPtr AnimationState::addAnimation(int track, std::string_view animation, bool loop, float delay) {
  const Animation* a = data_->findAnimation(animation);
  if (!a) {
    log::error("skeleton ", data_->name, " has no animation \"", animation, "\"");
    return nullptr;
  }
  return addAnimation(track, *a, loop, delay);
}

TrackEntryPtr AnimationState::addAnimation(int track, const Animation& animation, bool loop, float delay) {
  Track* t = trackFor(track, animation.name());
  if (!t) return nullptr;
  const TrackEntryPtr& last = t->queue.empty() ? t->current : t->queue.back();
  TrackEntryPtr entry = makeEntry(track, animation, loop, last ? &last->animation() : nullptr);
  entry->requestedDelay_ = delay;
  if (!last) {
    entry->wait_ = std::max(0.0f, delay);
    setCurrent(*t, entry);
    drain();
    return entry;
  }
  // Measured in the previous entry's track time, so that entry's timeScale affects when it comes.
  // For a looping entry of duration 2 that has played 5, the next end is (floor(2.5) + 1) * 2 = 6,
  // and a delay of -0.5 switches at 5.5.
  double switchAt = delay;
  if (delay <= 0) {
    // The next end of the previous entry: its first end when it has not started yet, else the
    // end of the loop it is in (or its only end, when it does not loop).
    double d = last->animation().duration(), played = last == t->current ? last->trackTime_ : 0.0;
    double end = d;
    if (d > 0 && last->loop && played > 0) end = (std::floor(played / d) + 1) * d;
    switchAt = end + delay;
  }
  // A moment that has already passed is fine: the next advance hands over at once.
  entry->switchAt_ = std::max(0.0, switchAt);
  t->queue.push_back(entry);
  return entry;
}

TrackEntryPtr AnimationState::setEmptyAnimation(int track, float mixDuration) {
  TrackEntryPtr entry = setAnimation(track, emptyAnimation(), false);
  if (entry) {
    entry->mixDuration = std::max(0.0f, mixDuration);
    // Without this, an entry set before the next update would inherit from_ and fade from the
    // animation that was just cut off.
    if (entry->mixDuration <= 0) entry->from_.reset();
  }
  return entry;
}

void AnimationState::setCurrent(Track& track, TrackEntryPtr entry) {
  if (TrackEntryPtr old = track.current) {
    // An entry that was never shown is not faded from; what it was fading from still is.
    TrackEntryPtr shown = old->firstStep_ ? old->from_ : old;
    // Only one entry is ever faded from. If B is still fading in from A when C is set, C fades
    // from B and A is dropped.
    if (shown) shown->from_.reset();
    entry->from_ = std::move(shown);
    // Noted before the start below, so handlers hear the old entry end first.
    endEntry(old);
  }
  track.current = entry;
  notes_.push_back({NoteKind::Start, entry, nullptr});
}

// Notes the end at most once per entry. An entry ended while handlers run is marked, so that drain
// skips its events and completes still waiting; one replaced by the queue during a step keeps
// them, as they were crossed before the switch.
void AnimationState::endEntry(const TrackEntryPtr& entry) {
  if (entry->ended_) return;
  entry->ended_ = true;
  entry->endedByHandler_ = draining_;
  notes_.push_back({NoteKind::End, entry, nullptr});
}

void AnimationState::clearTrack(int track) {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
  Track& t = tracks_[track];
  t.queue.clear();
  if (t.current) {
    endEntry(t.current);
    t.current.reset();
  }
  // Comes last because a handler may resize tracks_ and leave t dangling.
  drain();
}

void AnimationState::clearTracks() {
  for (int i = 0; i < trackCount(); ++i) {
    Track& t = tracks_[i];
    t.queue.clear();
    if (t.current) endEntry(t.current);
    t.current.reset();
  }
  drain();
}

void AnimationState::setData(SkeletonDataPtr data) {
  data_ = std::move(data);
  reset();
}

void AnimationState::reset() {
  tracks_.clear();
  notes_.clear();
}

TrackEntryPtr AnimationState::current(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[track].current;
}

std::string_view AnimationState::currentName(int track) const {
  TrackEntryPtr e = current(track);
  return e ? std::string_view(e->animationName()) : std::string_view();
}

void AnimationState::update(float dt) {
  float scaled = dt * timeScale;
  // Time never runs backwards. A step of 0 still reaches advance, so a new entry's events at time
  // 0 are heard.
  if (scaled < 0) scaled = 0;
  for (Track& t : tracks_)
    if (t.current) advance(t, scaled);
  drain();
}

void AnimationState::advance(Track& track, float dt) {
  TrackEntryPtr e = track.current;
  double raw = dt;
  if (e->wait_ > 0) {
    e->wait_ -= dt;
    if (e->wait_ > 0) return;
    // The part of the step left after the wait: 0.25 s against a wait of 0.1 leaves 0.15.
    raw = -e->wait_;
    e->wait_ = 0;
  }
  // Hand over to queued entries whose moment falls inside this step, each getting the rest.
  while (!track.queue.empty()) {
    TrackEntryPtr next = track.queue.front();
    double scale = std::max(0.0f, e->timeScale);
    if (e->trackTime_ + raw * scale < next->switchAt_) break;
    double consumed = 0;
    if (next->switchAt_ > e->trackTime_) {
      crossed(e, e->trackTime_, next->switchAt_);
      // Track time turned back into step time. At 1.9 with speed 2, a step of 0.1 reaches 2.1; a
      // switch at 2.0 uses up 0.05 and the next entry gets the other 0.05.
      consumed = scale > 0 ? (next->switchAt_ - e->trackTime_) / scale : 0;
      e->trackTime_ = next->switchAt_;
    }
    raw = std::max(0.0, raw - consumed);
    track.queue.pop_front();
    setCurrent(track, next);
    e = next;
  }
  double delta = raw * std::max(0.0f, e->timeScale);
  crossed(e, e->trackTime_, e->trackTime_ + delta);
  e->trackTime_ += delta;
  if (TrackEntryPtr& from = e->from_) {
    // The mix runs on unscaled step time, so the entry's own timeScale does not change how long
    // the fade takes. The outgoing entry moves on without crossed, which is why it fires no
    // events.
    e->mixTime_ += static_cast<float>(raw);
    from->trackTime_ += raw * std::max(0.0f, from->timeScale);
    if (e->mixTime_ >= e->mixDuration) from.reset();
  }
}

void AnimationState::crossed(const TrackEntryPtr& entry, double t0, double t1) {
  bool first = entry->firstStep_;
  entry->firstStep_ = false;
  const Animation& a = entry->animation();
  const double d = a.duration();
  // The start of a step is left out, since the step before included it as its end. Only an entry's
  // first step takes it in, or events at time 0 would be lost.
  auto inStep = [&](double t) { return (t > t0 || (first && t >= t0)) && t <= t1; };
  auto noteEvents = [&](double loopStart) {
    for (const SkeletonEvent& ev : a.events)
      if (inStep(loopStart + ev.time)) notes_.push_back({NoteKind::Event, entry, &ev});
  };

  if (d <= 0) {
    // With no length there are no turns to divide by: everything is heard once, on the first step.
    if (!first) return;
    noteEvents(0);
    notes_.push_back({NoteKind::Complete, entry, nullptr});
    return;
  }
  if (!entry->loop) {
    noteEvents(0);
    if (inStep(d)) notes_.push_back({NoteKind::Complete, entry, nullptr});
    return;
  }
  // One pass per loop the step touches; a loop either side guards against rounding at a turn.
  // The inStep test keeps every crossing to exactly one step.
  long long lastLoop = static_cast<long long>(std::floor(t1 / d)) + 1;
  // A step over thousands of turns (a stall, a misuse) is heard for its last turns only, so one
  // step can never take unbounded time.
  long long firstLoop = std::max(static_cast<long long>(std::floor(t0 / d)) - 1, lastLoop - kMaxTurnsPerStep);
  // For duration 1 and a step from 0.8 to 2.1, loops 0 to 3 are tried: an event at 0.5 is heard
  // once, at 1.5, and complete twice, at 1 and 2.
  for (long long k = std::max(0LL, firstLoop); k <= lastLoop; ++k) {
    noteEvents(static_cast<double>(k) * d);
    if (inStep(static_cast<double>(k + 1) * d)) notes_.push_back({NoteKind::Complete, entry, nullptr});
  }
}

void AnimationState::drain() {
  // A handler that changes a track ends up here again; the outer loop picks up its notes.
  if (draining_) return;
  draining_ = true;
  // Handlers may add notes (by setting animations); they are heard in this same round.
  for (size_t i = 0; i < notes_.size(); ++i) {
    // A copy, because a handler may grow notes_ and move its elements, and the entry has to stay
    // alive during its own callbacks.
    Note note = notes_[i];
    TrackEntry& e = *note.entry;
    bool stale = e.endedByHandler_ && (note.kind == NoteKind::Event || note.kind == NoteKind::Complete);
    if (stale) continue;
    switch (note.kind) {
      case NoteKind::Start:
        if (e.onStart) e.onStart(e);
        onStart(e);
        break;
      case NoteKind::Event:
        if (e.onEvent) e.onEvent(e, *note.event);
        onEvent(e, *note.event);
        break;
      case NoteKind::Complete:
        if (e.onComplete) e.onComplete(e);
        onComplete(e);
        break;
      case NoteKind::End:
        if (e.onEnd) e.onEnd(e);
        onEnd(e);
        break;
    }
  }
  notes_.clear();
  draining_ = false;
}

void AnimationState::apply(Skeleton& skeleton) const {
  // Entries blend over the pose they find, so without this the last frame's pose would leak into
  // partial alphas and unkeyed values.
  skeleton.setToSetupPose();
  for (const Track& t : tracks_) {
    const TrackEntry* e = t.current.get();
    if (!e || e->wait_ > 0) continue;
    const TrackEntry* from = e->from_.get();
    if (from && e->mixDuration > 0) {
      float mixAlpha = clamp01(e->mixTime_ / e->mixDuration);
      // The outgoing pose goes first, as the incoming one blends over it. At 0.1 s of a 0.4 s mix,
      // mixAlpha is 0.25.
      from->animation().applyMixingOut(skeleton, from->animationTime(), mixAlpha, e->animation());
      e->animation().apply(skeleton, e->animationTime(), mixAlpha);
    } else {
      e->animation().apply(skeleton, e->animationTime(), 1.0f);
    }
  }
}

}  // namespace engine
