#pragma once
// Writes that never leave a half-written file: the bytes go to a temporary file in the same
// directory, are flushed to disk, and the temporary then replaces the target in one rename.
//
// Every save of the game (the player file, map states, companion files, the preferences) goes
// through writeAtomic, so it is also where tests cut saves short: a test may install a
// WriteFaults plan that decides, write by write, what goes wrong (tests/saves). The game program
// never installs one.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>

namespace engine::files {

// False (and logged) when any step fails; the previous file is then left as it was.
bool writeAtomic(const std::filesystem::path& target, std::string_view bytes);

// What goes wrong with one atomic write.
struct WriteFault {
  enum class Kind {
    None,
    CannotCreate,  // the temporary file cannot be made (a read-only or missing directory)
    DiskFull,      // `bytes` bytes reach the temporary file, then the disk is full
    CannotSync,    // everything is written but the flush to disk fails
    CannotRename,  // the finished temporary file cannot replace the target
    Crash,         // the program dies after `bytes` bytes reached the temporary file: the
                   // temporary stays, nothing is renamed, and no later write reaches the disk
  };
  Kind kind = Kind::None;
  std::size_t bytes = 0;
};

// Asked before every atomic write with its target and length.
using WriteFaults = std::function<WriteFault(const std::filesystem::path& target, std::size_t size)>;

// Tests only: installs the plan (an empty one removes it), and brings the program back to life
// after a simulated crash.
void setWriteFaultsForTests(WriteFaults plan);

}  // namespace engine::files
