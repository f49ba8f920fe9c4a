#pragma once
// The figures a long run of the game records at the same point of every game day: what the
// process holds (memory, open files, processor time) and what the game holds (objects,
// components, tweens, timers, routines, listeners). A leak or a list that only grows shows as a
// figure that climbs from one day to the next.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vorn::soak {

struct RunFigures {
  int64_t frames = 0;
  size_t residentKb = 0;
  size_t heapKb = 0;
  size_t openFiles = 0;
  double cpuSeconds = 0;
  size_t objects = 0;
  size_t components = 0;
  size_t tweens = 0;
  size_t timers = 0;    // the clock's counters, pending invokes and delayed destroys
  size_t routines = 0;
  size_t listeners = 0;       // broadcast listeners
  size_t clockListeners = 0;  // hourly, time-of-day and time-start listeners of the game clock
};

// The figures now.
RunFigures measureRun();

// One log line, "figures LABEL frames=... rss_kb=... ...": the soak's report reads these lines
// back, so the names stay as they are.
std::string figuresLine(std::string_view label, const RunFigures& figures);

}  // namespace vorn::soak
