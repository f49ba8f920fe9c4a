/*
 * Averages the frame rate over windows of at least kPeriod: the constructor takes the first time
 * and frame count, and render() takes both afresh after each log line.
 */
#include "app/frame_rate_log.hpp"

#include <cstdio>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace game_app {
namespace {

constexpr std::chrono::seconds kPeriod{10};

}  // namespace

FrameRateLog::FrameRateLog() : since_(std::chrono::steady_clock::now()), framesBefore_(engine::Time::frameCount()) {}

void FrameRateLog::render() {
  const auto now = std::chrono::steady_clock::now();
  if (now - since_ < kPeriod) return;
  // Divides by the time really passed, as a window ends on the first render past kPeriod.
  const double seconds = std::chrono::duration<double>(now - since_).count();
  const int64_t frames = engine::Time::frameCount() - framesBefore_;
  char line[96];
  std::snprintf(line, sizeof line, "frame rate: %.1f frames a second over %.1f s (%lld frames)", frames / seconds, seconds,
                static_cast<long long>(frames));
  engine::log::info(line);
  since_ = now;
  framesBefore_ = engine::Time::frameCount();
}

}  // namespace game_app
