#include "engine/core/process_stats.hpp"

#include <malloc.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's runtime has it; GCC ships no header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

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

std::optional<size_t> heapKilobytes() {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer's allocator replaces malloc's, whose own counts then stay at zero.
  return __sanitizer_get_current_allocated_bytes() / 1024;
#elif defined(__GLIBC__)
  const struct mallinfo2 info = mallinfo2();
  // Small blocks from the arenas and large ones mapped on their own.
  return (info.uordblks + info.hblkhd) / 1024;
#else
  return std::nullopt;
#endif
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
