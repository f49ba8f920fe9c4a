/*
 * Drives coroutines by polling: an awaiter records in the promise what the routine waits for, and
 * each tick() tests that record and resumes the coroutine once it is met. begin() must run the
 * first step before tick() is used. A Routine owns its coroutine frame and destroys it.
 */
#include "engine/core/routine.hpp"

#include <exception>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace engine {

// Frame times are summed in floating point; ten steps of 0.1 s must count as one second.
constexpr double kTimeEpsilon = 1e-6;

// Nothing is rethrown: the coroutine goes on to its final suspend and counts as finished, so the
// caller's frame continues.
void Routine::promise_type::unhandled_exception() {
  failed = true;
  try {
    throw;
  } catch (const std::exception& e) {
    log::error("routine failed: ", e.what());
  } catch (...) {
    log::error("routine failed with an unknown exception");
  }
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(o.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::begin() {
  if (done()) return false;
  handle_.resume();
  return !handle_.done();
}

bool Routine::ready() const {
  const auto& p = handle_.promise();
  const int64_t frame = Time::frameCount();
  switch (p.wait) {
    case WaitKind::None: return true;
    case WaitKind::NextFrame: return frame > p.setFrame;
    case WaitKind::Frames: return frame >= p.frames;
    case WaitKind::Seconds: return frame > p.setFrame && Time::time() >= p.deadline - kTimeEpsilon;
    case WaitKind::Realtime: return frame > p.setFrame && Time::realtimeSinceStartup() >= p.deadline - kTimeEpsilon;
    case WaitKind::Until: return frame > p.setFrame && p.until();
    // Ticking the parent ticks the child; when the child finishes, the parent resumes in the same
    // call.
    case WaitKind::Child: return !p.child->tick();
  }
  return true;
}

bool Routine::tick() {
  if (done()) return false;
  if (!ready()) return true;
  auto& p = handle_.promise();
  // Cleared before resuming, because the next co_await writes its own wait into these fields.
  p.wait = WaitKind::None;
  p.until = nullptr;
  p.child = nullptr;
  handle_.resume();
  return !handle_.done();
}

namespace detail {

void WaitAwaiter::await_suspend(Routine::Handle h) {
  auto& p = h.promise();
  p.wait = kind;
  p.setFrame = Time::frameCount();
  switch (kind) {
    case Routine::WaitKind::Seconds: p.deadline = Time::time() + amount; break;
    case Routine::WaitKind::Realtime: p.deadline = Time::realtimeSinceStartup() + amount; break;
    // waitFrames(3) begun in frame 10 resumes at frame 13.
    case Routine::WaitKind::Frames: p.frames = p.setFrame + static_cast<int64_t>(amount); break;
    case Routine::WaitKind::Until: p.until = std::move(until); break;
    default: break;
  }
}

}  // namespace detail
}  // namespace engine
