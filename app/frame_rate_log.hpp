#pragma once
// --log-frame-rate: every ten seconds of the wall clock, the frames the engine counted in them,
// as a rate, in the log ("frame rate: 59.8 frames a second over 10.0 s (598 frames)").
#include <chrono>
#include <cstdint>

#include "engine/core/service.hpp"

namespace game_app {

class FrameRateLog final : public engine::Service {
 public:
  FrameRateLog();
  void render() override;
  int renderOrder() const override { return 1 << 20; }  // after the frame is drawn

 private:
  std::chrono::steady_clock::time_point since_;
  int64_t framesBefore_ = 0;
};

}  // namespace game_app
