/*
 * Answers with the fixed date and time when one is set, otherwise with the wall clock converted to
 * local time in whole seconds.
 */
#include "player/local_clock.hpp"

#include <chrono>
#include <ctime>

#include "engine/core/wall_clock.hpp"

namespace local_clock {
namespace {
std::optional<vorn::Common::culture::DateTime> s_fixed;
}

vorn::Common::culture::DateTime now() {
  if (s_fixed) return *s_fixed;
  std::time_t t = std::chrono::system_clock::to_time_t(engine::wall_clock::now());
  std::tm local{};
  localtime_r(&t, &local);
  // std::tm counts years from 1900 and months from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void fix(std::optional<vorn::Common::culture::DateTime> value) { s_fixed = value; }

}  // namespace local_clock
