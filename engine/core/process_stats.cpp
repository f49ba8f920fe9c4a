#include "engine/core/process_stats.hpp"

#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace engine::process_stats {

std::optional<size_t> residentKilobytes() {
  // statm: total size, then resident size, in pages.
  std::ifstream statm("/proc/self/statm");
  size_t total = 0;
  size_t resident = 0;
  if (!(statm >> total >> resident)) return std::nullopt;
  const long page = sysconf(_SC_PAGESIZE);
  if (page <= 0) return std::nullopt;
  return resident * static_cast<size_t>(page) / 1024;
}

std::optional<size_t> openFileCount() {
  std::error_code error;
  std::filesystem::directory_iterator it("/proc/self/fd", error);
  if (error) return std::nullopt;
  size_t count = 0;
  for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
    if (error) return std::nullopt;
    ++count;
  }
  // The listing holds one descriptor of its own while it runs.
  return count > 0 ? count - 1 : 0;
}

double cpuSeconds() {
  timespec t{};
  if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t) != 0) return 0;
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace engine::process_stats
