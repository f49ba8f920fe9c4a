#include "engine/core/wall_clock.hpp"

namespace engine::wall_clock {
namespace {
double s_shift = 0;
}

std::chrono::system_clock::time_point now() {
  using namespace std::chrono;
  return system_clock::now() + duration_cast<system_clock::duration>(duration<double>(s_shift));
}

double unixSeconds() {
  return std::chrono::duration<double>(now().time_since_epoch()).count();
}

void setShift(double seconds) { s_shift = seconds; }
double shift() { return s_shift; }

}  // namespace engine::wall_clock
