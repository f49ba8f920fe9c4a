#pragma once
// The desktop platform layer: takes SDL's events each frame and feeds the engine's input
// (keys, the mouse as finger 0, touch fingers, the wheel, typed text) in logical coordinates of
// the letterboxed picture; closing the window quits the application.
//
// Ctrl + wheel stands in for a two-finger pinch: it holds two fingers around the mouse and moves
// them apart (wheel up) or together (wheel down), lifting them a moment after the wheel stops.
#include "engine/core/math.hpp"
#include "engine/core/service.hpp"

namespace engine {

class SdlRenderer;

class SdlEventPump : public Service {
 public:
  explicit SdlEventPump(SdlRenderer* window) : window_(window) {}

  void pollEvents() override;

  // Finger ids of the pinch stand-in.
  static constexpr int kPinchFingerA = 1000, kPinchFingerB = 1001;
  static constexpr float kPinchStep = 20;  // logical pixels the fingers spread per wheel step

 private:
  Vec2 toLogical(float windowX, float windowY) const;
  void pinch(float steps, Vec2 around);
  void endPinchIfIdle(float dt);

  SdlRenderer* window_;
  bool pinching_ = false;
  float pinchDistance_ = 200;
  float pinchIdle_ = 0;
  Vec2 pinchCenter_;
};

}  // namespace engine
