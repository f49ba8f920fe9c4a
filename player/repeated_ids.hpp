#pragma once
// Finding an instance id a save file uses twice.
#include <cstdint>
#include <optional>
#include <vector>

namespace repeated_ids {

// The smallest id listed more than once; none when every id is listed once. May reorder ids.
std::optional<int32_t> smallest(std::vector<int32_t>& ids);

}  // namespace repeated_ids
