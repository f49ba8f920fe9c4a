#pragma once
// The jolts of a shake, drawn once when it is made: offsets from the resting value at evenly
// spaced moments, the first and the last being no offset at all.
#include <random>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

std::vector<Vec2> shakeOffsets(float duration, Vec2 strength, int vibrato, float randomness, bool fadeOut,
                               std::mt19937& random);

// The offset at progress p through the jolts (straight lines between them).
Vec2 shakeOffsetAt(const std::vector<Vec2>& offsets, float p);

}  // namespace engine
