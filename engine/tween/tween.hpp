#pragma once
// A handle to a running tween. Settings chain right after the tween is made:
//
//   engine::tween::localMove(&panel->transform(), {0, -500}, 0.5f)
//       .setRelative().setEase(engine::Ease::OutBack).onComplete([] { ... });
//
// The handle only names the tween: once it has ended (completed, killed, or its target
// destroyed) every call on it does nothing, so handles may be kept and used freely.
#include <cstdint>
#include <functional>

#include "engine/tween/ease.hpp"

namespace engine {

class Object;
struct TweenState;

enum class LoopType {
  Restart,  // each cycle starts again from the start value
  Yoyo,     // every other cycle runs backwards
};

class Tween {
 public:
  Tween() = default;
  explicit Tween(uint32_t id) : id_(id) {}

  Tween& setEase(Ease ease, float overshoot = kDefaultOvershoot);
  // Seconds before the tween begins; its start value is read when the delay is over.
  Tween& setDelay(float seconds);
  // Number of cycles (1 by default); -1 loops until killed.
  Tween& setLoops(int cycles, LoopType type = LoopType::Restart);
  // The end value counts from the start value.
  Tween& setRelative(bool relative = true);
  // Runs on real frame time, also while the time scale is 0 (the pause).
  Tween& setTimeScaleIndependent(bool independent = true);
  // The tween ends quietly once this object is destroyed; "kill all on an object" finds it.
  Tween& setTarget(const Object* target);
  // After the last cycle, or on complete(); not after kill().
  Tween& onComplete(std::function<void()> callback);
  // After every change of the value.
  Tween& onUpdate(std::function<void()> callback);

  // Jumps to the end value and runs the callbacks.
  void complete();
  // Stops where it is; no callback runs.
  void kill();
  // Still waiting or running.
  bool isActive() const;
  uint32_t id() const { return id_; }

 private:
  TweenState* state() const;
  uint32_t id_ = 0;
};

}  // namespace engine
