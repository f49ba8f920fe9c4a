/*
 * Scans the whole reveal order without stopping at a locked map, so the last unlocked one decides.
 */
#include "screens/hud/world_map/cloud_cover.hpp"

#include "screens/hud/map_records.hpp"

namespace cloud_cover {

int revealedRegions() {
  int furthest = 1;
  for (size_t k = 0; k < kRevealOrder.size(); ++k)
    if (map_records::isUnlocked(kRevealOrder[k])) furthest = static_cast<int>(k) + 1;
  return furthest;
}

}  // namespace cloud_cover
