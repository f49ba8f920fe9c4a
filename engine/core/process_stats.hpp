#pragma once
// What the operating system says of this process: the memory it holds, the files it has open and
// the processor time it has used. A long run of the game records them to find leaks and drift.
#include <cstddef>
#include <optional>

namespace engine::process_stats {

// Resident memory in kilobytes; nullopt where the system does not tell.
std::optional<size_t> residentKilobytes();
// Heap memory in use (allocated and not yet freed) in kilobytes, as the allocator counts it: unlike
// the resident memory it does not keep pages the allocator holds on to, so a list that only grows
// shows in it at once. nullopt where the allocator does not tell.
std::optional<size_t> heapKilobytes();
// Open file descriptors; nullopt where the system does not tell.
std::optional<size_t> openFileCount();
// Processor seconds used so far, user and system together.
double cpuSeconds();

}  // namespace engine::process_stats
