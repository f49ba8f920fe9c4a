#include "engine/core/wall_clock.hpp"

#include <chrono>

namespace engine::wall_clock {
namespace {
double g_shift = 0;
}

double unixNow() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration<double>(since).count() + g_shift;
}

void setShift(double seconds) { g_shift = seconds; }

double shift() { return g_shift; }

}  // namespace engine::wall_clock
