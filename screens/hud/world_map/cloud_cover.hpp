#pragma once
// The order in which the world map's cloud cover withdraws: region k (from 1) is reached once
// its map is unlocked, and every region up to the furthest one reached is uncovered, whatever
// lies between. Piece k - 1 of the cover hides region k.
#include <array>
#include <string_view>

namespace cloud_cover {

inline constexpr std::array<std::string_view, 12> kRevealOrder{
    "CaveOutSide", "Jungle_03", "Jungle_04", "Town_05", "Town_06", "Jungle_07",
    "Seaside_08",  "Pier_09",   "Seaside_10", "Base_11", "Base_12", "Base_13"};

// The furthest region reached by the unlocked maps (names compared whole), at least 1: the
// first region is always open, as the prologue ends there.
int revealedRegions();

}  // namespace cloud_cover
