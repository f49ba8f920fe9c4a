#pragma once
// What the operating system says of this process: the memory it holds, the files it has open and
// the processor time it has used. A long run of the game records them to find leaks and drift.
#include <cstddef>
#include <optional>

namespace engine::process_stats {

// Resident memory in kilobytes; nullopt where the system does not tell.
std::optional<size_t> residentKilobytes();
// Open file descriptors; nullopt where the system does not tell.
std::optional<size_t> openFileCount();
// Processor seconds used so far, user and system together.
double cpuSeconds();

}  // namespace engine::process_stats
