#pragma once
// The running state of one tween, owned by the TweenService. Only the tween library reads it.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/tween/tween_driver.hpp"

namespace engine {

struct TweenState {
  uint32_t id = 0;
  std::unique_ptr<TweenDriver> driver;
  float duration = 0;
  float delayLeft = 0;
  Ease ease = Ease::OutQuad;  // the library's default ease
  float overshoot = kDefaultOvershoot;
  int loops = 1;  // -1: without end
  LoopType loopType = LoopType::Restart;
  bool relative = false;
  bool unscaled = false;
  bool hasTarget = false;
  ObjectId target;
  std::function<void()> onComplete;
  std::function<void()> onUpdate;

  float elapsed = 0;  // within the current cycle
  int cycle = 0;
  bool begun = false;
  bool ended = false;

  // Moves the tween on by dt seconds; returns false once it has ended.
  bool advance(float dt);
  // Jumps to the end value and runs the callbacks.
  void finish();
  // The target was given and has since been destroyed.
  bool targetLost() const { return hasTarget && registry::resolve(target) == nullptr; }

 private:
  void beginOnce();
  void applyAt(float cycleProgress, int cycleIndex);
  bool lastCycle() const { return loops >= 0 && cycle >= loops - 1; }
};

}  // namespace engine
