#include "player/repeated_ids.hpp"

#include <algorithm>

namespace repeated_ids {

namespace {

// Ids come from one counter, so a file's ids lie close together: a mark per id of their range
// (no more than eight per id listed) shows in one pass that none repeats. Bytes rather than
// bits: ids in a row would otherwise wait on each other's writes to the same word.
bool provenDistinct(const std::vector<int32_t>& ids) {
  const auto [lo, hi] = std::minmax_element(ids.begin(), ids.end());
  const uint64_t range = static_cast<uint64_t>(int64_t{*hi} - int64_t{*lo}) + 1;
  if (range > 8 * uint64_t{ids.size()}) return false;
  std::vector<uint8_t> seen(range);
  for (int32_t id : ids) {
    uint8_t& mark = seen[static_cast<size_t>(int64_t{id} - int64_t{*lo})];
    if (mark) return false;
    mark = 1;
  }
  return true;
}

}  // namespace

std::optional<int32_t> smallest(std::vector<int32_t>& ids) {
  if (ids.empty() || provenDistinct(ids)) return std::nullopt;
  // Far-apart ids, or a repeat: sorting finds the smallest repeat.
  std::sort(ids.begin(), ids.end());
  auto twice = std::adjacent_find(ids.begin(), ids.end());
  if (twice == ids.end()) return std::nullopt;
  return *twice;
}

}  // namespace repeated_ids
