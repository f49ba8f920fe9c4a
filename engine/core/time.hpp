#pragma once
// Frame time as game code reads it. Scaled time stands still while timeScale is 0 (the pause);
// unscaled and real time go on.
#include <cstdint>

namespace engine {

class Time {
 public:
  static float deltaTime() { return s_.deltaTime; }
  static float unscaledDeltaTime() { return s_.unscaledDeltaTime; }
  static float fixedDeltaTime() { return s_.fixedDeltaTime; }
  static float timeScale() { return s_.timeScale; }
  static void setTimeScale(float scale) { s_.timeScale = scale < 0 ? 0 : scale; }
  static double time() { return s_.time; }
  static double unscaledTime() { return s_.unscaledTime; }
  static double realtimeSinceStartup() { return s_.realtime; }
  static int64_t frameCount() { return s_.frameCount; }

  // Called by the application loop once per frame; realDt is wall-clock time (equal to dt when
  // stepping by hand, so headless runs replay the same way every time).
  static void beginFrame(float dt, float realDt);
  static void setFixedDeltaTime(float dt) { s_.fixedDeltaTime = dt; }
  // Inside a fixed step, deltaTime reads the fixed step as game code expects.
  static void enterFixedStep();
  static void leaveFixedStep();
  static void reset();

 private:
  struct State {
    float deltaTime = 0, unscaledDeltaTime = 0, fixedDeltaTime = 0.02f, timeScale = 1;
    float savedDeltaTime = 0;
    double time = 0, unscaledTime = 0, realtime = 0;
    int64_t frameCount = 0;
  };
  static State s_;
};

}  // namespace engine
