#pragma once
// An engine-wide system that takes part in the frame (platform events, physics, tweens, UI
// events, drawing). The application calls each hook in the order services were added;
// drawing goes by renderOrder (world before overlays before UI).

namespace engine {

class Service {
 public:
  virtual ~Service() = default;
  // Before the input state moves to this frame: the platform layer feeds its events here, so
  // that they count in the same frame.
  virtual void pollEvents() {}
  // First thing in the frame, after the input state has moved to this frame.
  virtual void input() {}
  // Each fixed step, after the components' fixedUpdate.
  virtual void fixedStep() {}
  // After update, invokes and routines, before lateUpdate.
  virtual void afterRoutines() {}
  // Last thing in the frame, after the destroy queue.
  virtual void render() {}
  virtual int renderOrder() const { return 0; }
};

}  // namespace engine
