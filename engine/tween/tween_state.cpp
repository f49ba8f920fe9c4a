/*
 * Carries one tween from its delay through its cycles to its end, turning elapsed time into eased
 * progress for the driver.
 */
#include "engine/tween/tween_state.hpp"

#include <utility>

namespace engine {

void TweenState::beginOnce() {
  if (begun) return;
  begun = true;
  driver->begin(relative);
}

void TweenState::applyAt(float cycleProgress, int cycleIndex) {
  const bool backwards = loopType == LoopType::Yoyo && cycleIndex % 2 == 1;
  driver->apply(evaluateEase(ease, backwards ? 1 - cycleProgress : cycleProgress, overshoot));
  if (onUpdate) onUpdate();
}

bool TweenState::advance(float dt) {
  if (ended) return false;
  if (delayLeft > 0) {
    delayLeft -= dt;
    if (delayLeft > 0) return true;
    // What the step overran the delay by counts as play time: 0.1 s left and a dt of 0.25 play
    // 0.15 s.
    dt = -delayLeft;
    delayLeft = 0;
  }
  beginOnce();
  if (duration <= 0) {
    // An endless tween of no length just holds its end value.
    if (loops < 0) {
      applyAt(1, 0);
      return true;
    }
    finish();
    return false;
  }
  elapsed += dt;
  // One long step may cross several cycles: duration 1, elapsed 2.5 and 3 loops give cycle 2 with
  // 0.5 left.
  while (elapsed >= duration && !lastCycle()) {
    elapsed -= duration;
    ++cycle;
  }
  if (elapsed >= duration) {
    finish();
    return false;
  }
  applyAt(elapsed / duration, cycle);
  return true;
}

void TweenState::finish() {
  if (ended) return;
  beginOnce();
  // Set before the callbacks, so a finish() called from inside one returns at once.
  ended = true;
  // An even number of yoyo cycles ends where it started.
  const bool backAtStart = loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0;
  driver->apply(backAtStart ? 0.0f : 1.0f);
  if (onUpdate) onUpdate();
  if (onComplete) {
    auto callback = std::move(onComplete);
    callback();
  }
}

}  // namespace engine
