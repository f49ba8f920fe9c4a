/*
 * Replaces a file as a whole: the bytes go to a temporary file beside the target, are synced, and
 * take the target's name by rename, so a reader finds the old content or the new, not a mix. A
 * fault plan in static state can make one step fail, with errno set to match.
 */
#include "engine/core/atomic_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/log.hpp"

namespace engine::files {
namespace {

struct FaultState {
  WriteFaults plan;
  bool crashed = false;  // a simulated crash happened: the program is "dead" until the plan changes
};

FaultState& faults() {
  static FaultState state;
  return state;
}

// Writes up to `limit` bytes; a limit below the length fails like a full disk.
bool writeAll(int fd, std::string_view bytes, std::size_t limit) {
  const char* p = bytes.data();
  size_t left = std::min(bytes.size(), limit);
  // write() may take fewer bytes than asked, so the loop goes on from where it stopped.
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (limit >= bytes.size()) return true;
  errno = ENOSPC;
  return false;
}

}  // namespace

// Setting a plan, even an empty one, also ends a simulated crash.
void setWriteFaultsForTests(WriteFaults plan) { faults() = FaultState{std::move(plan), false}; }

bool writeAtomic(const std::filesystem::path& target, std::string_view bytes) {
  using Kind = WriteFault::Kind;
  FaultState& state = faults();
  if (state.crashed) return false;  // the program is gone
  const WriteFault fault = state.plan ? state.plan(target, bytes.size()) : WriteFault{};

  // Beside the target because rename() cannot cross file systems; mkstemp writes the real name
  // into temp.
  std::string temp = target.string() + ".tmp-XXXXXX";
  int fd = -1;
  if (fault.kind == Kind::CannotCreate)
    errno = EACCES;
  else
    fd = ::mkstemp(temp.data());
  if (fd < 0) {
    log::error("cannot write ", target.string(), ": ", std::strerror(errno));
    return false;
  }
  if (fault.kind == Kind::Crash) {
    (void)writeAll(fd, bytes, fault.bytes);
    ::close(fd);
    // The temporary file stays behind, as after a real crash, and the target is untouched.
    state.crashed = true;
    return false;
  }
  bool ok = writeAll(fd, bytes, fault.kind == Kind::DiskFull ? fault.bytes : bytes.size());
  if (ok && fault.kind == Kind::CannotSync) {
    errno = EIO;
    ok = false;
  }
  // Synced before the rename, or a power cut could leave the target's name on incomplete content.
  ok = ok && ::fsync(fd) == 0;
  int savedErrno = errno;
  ok = (::close(fd) == 0) && ok;
  if (ok && fault.kind == Kind::CannotRename) {
    savedErrno = EXDEV;
    ok = false;
  }
  if (ok && std::rename(temp.c_str(), target.c_str()) == 0) {
    // Make the rename itself durable.
    int dir = ::open(target.has_parent_path() ? target.parent_path().c_str() : ".", O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
    return true;
  }
  // If rename() failed, ok is still true and errno already holds the cause.
  if (!ok) errno = savedErrno;
  log::error("cannot write ", target.string(), ": ", std::strerror(errno));
  ::unlink(temp.c_str());
  return false;
}

}  // namespace engine::files
