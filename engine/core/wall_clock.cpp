/*
 * Both readings go through now(), so a shift or a pin affects them alike.
 */
#include "engine/core/wall_clock.hpp"

#include <optional>

namespace engine::wall_clock {
namespace {
double s_shift = 0;
std::optional<double> s_pinned;
}  // namespace

std::chrono::system_clock::time_point now() {
  using namespace std::chrono;
  // A pinned time is returned without the shift. The shift is kept meanwhile, and counts again
  // after unpin().
  if (s_pinned) return system_clock::time_point(duration_cast<system_clock::duration>(duration<double>(*s_pinned)));
  return system_clock::now() + duration_cast<system_clock::duration>(duration<double>(s_shift));
}

double unixSeconds() {
  return std::chrono::duration<double>(now().time_since_epoch()).count();
}

void setShift(double seconds) { s_shift = seconds; }
double shift() { return s_shift; }
void pin(double unixSeconds) { s_pinned = unixSeconds; }
void unpin() { s_pinned.reset(); }

}  // namespace engine::wall_clock
