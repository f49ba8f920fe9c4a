#pragma once
// Routines: C++20 coroutines that a component starts and the scene resumes on later frames.
//
//   engine::Routine Door::open() {
//     co_await engine::wait(0.5f);            // scaled seconds (stands still while paused)
//     co_await engine::waitRealtime(1.0f);    // real seconds (goes on while paused)
//     co_await engine::nextFrame();
//     co_await engine::waitUntil([this] { return m_ready; });
//     co_await slide();                       // another routine, run to its end
//   }
//
// A routine's first step runs inside the call that starts it. It belongs to its component and is
// dropped when the component is destroyed or its object deactivated.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  enum class WaitKind { None, NextFrame, Frames, Seconds, Realtime, Until, Child };

  struct promise_type {
    WaitKind wait = WaitKind::None;
    int64_t setFrame = 0;      // frame in which the wait began
    int64_t frames = 0;        // Frames: frame to resume at
    double deadline = 0;       // Seconds / Realtime
    std::function<bool()> until;
    Routine* child = nullptr;  // Child: owned by the awaiting coroutine's frame
    bool failed = false;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }

  // Runs the first step (the part before the first wait). Returns false when finished.
  bool begin();
  // Resumes the routine when what it waits for has happened. Returns false when finished.
  bool tick();

  // co_await on a routine runs it as a child to its end.
  struct ChildAwaiter;
  struct OwnedChildAwaiter;
  ChildAwaiter operator co_await() &;
  OwnedChildAwaiter operator co_await() &&;

 private:
  bool ready() const;
  Handle handle_;
};

struct Routine::ChildAwaiter {
  Routine& child;
  bool await_ready() { return !child.valid() || !child.begin(); }
  void await_suspend(Handle parent) {
    auto& p = parent.promise();
    p.wait = WaitKind::Child;
    p.child = &child;
  }
  void await_resume() {}
};

// A temporary routine awaited directly lives in the awaiting frame for the whole wait.
struct Routine::OwnedChildAwaiter {
  Routine child;
  bool await_ready() { return ChildAwaiter{child}.await_ready(); }
  void await_suspend(Handle parent) { ChildAwaiter{child}.await_suspend(parent); }
  void await_resume() {}
};

inline Routine::ChildAwaiter Routine::operator co_await() & { return {*this}; }
inline Routine::OwnedChildAwaiter Routine::operator co_await() && { return {std::move(*this)}; }

namespace detail {
struct WaitAwaiter {
  Routine::WaitKind kind;
  double amount = 0;
  std::function<bool()> until;
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const {}
};
}  // namespace detail

// Resumes after this many seconds of scaled time (at the earliest on the next frame).
inline detail::WaitAwaiter wait(float seconds) { return {Routine::WaitKind::Seconds, seconds, {}}; }
// Resumes after this many seconds of real time, also while the game is paused.
inline detail::WaitAwaiter waitRealtime(float seconds) { return {Routine::WaitKind::Realtime, seconds, {}}; }
inline detail::WaitAwaiter nextFrame() { return {Routine::WaitKind::NextFrame, 0, {}}; }
inline detail::WaitAwaiter waitFrames(int frames) { return {Routine::WaitKind::Frames, double(frames), {}}; }
// Checks the condition once a frame, from the next frame on.
inline detail::WaitAwaiter waitUntil(std::function<bool()> condition) {
  return {Routine::WaitKind::Until, 0, std::move(condition)};
}
inline detail::WaitAwaiter waitWhile(std::function<bool()> condition) {
  return waitUntil([c = std::move(condition)] { return !c(); });
}

}  // namespace engine
