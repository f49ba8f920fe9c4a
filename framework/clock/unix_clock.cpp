/*
 * Turns the system clock, read in whole microseconds, into seconds and adds g_shift. A pinned
 * value is returned first and without the shift, and setShift replaces the earlier shift rather
 * than adding to it.
 */
#include "framework/clock/unix_clock.hpp"

#include <chrono>
#include <optional>

namespace {
double g_shift = 0;
std::optional<double> g_pinned;
}  // namespace

double UnixClock::now() {
  if (g_pinned) return *g_pinned;
  using namespace std::chrono;
  const auto since = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  return static_cast<double>(since) / 1e6 + g_shift;
}

void UnixClock::setShift(double seconds) { g_shift = seconds; }
double UnixClock::shift() { return g_shift; }
void UnixClock::pin(double unixSeconds) { g_pinned = unixSeconds; }
void UnixClock::unpin() { g_pinned.reset(); }
