/*
 * Holds the frame's clocks in one static state that beginFrame moves on once a frame.
 */
#include "engine/core/time.hpp"

namespace engine {

Time::State Time::s_;

void Time::beginFrame(float dt, float realDt) {
  s_.unscaledDeltaTime = dt;
  s_.deltaTime = dt * s_.timeScale;
  s_.time += s_.deltaTime;
  s_.unscaledTime += dt;
  s_.realtime += realDt;
  ++s_.frameCount;
}

// There is one saved slot, so each enter needs its leave before the next enter.
void Time::enterFixedStep() {
  s_.savedDeltaTime = s_.deltaTime;
  s_.deltaTime = s_.fixedDeltaTime;
}

void Time::leaveFixedStep() { s_.deltaTime = s_.savedDeltaTime; }

void Time::reset() {
  float fixed = s_.fixedDeltaTime;
  s_ = State{};
  s_.fixedDeltaTime = fixed;
}

}  // namespace engine
