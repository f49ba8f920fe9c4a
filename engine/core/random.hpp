#pragma once
// The game's one source of random draws, uniform as the rules expect. Tests seed it to replay.
#include <cstdint>

namespace engine::random {

void seed(uint64_t value);
// An integer from lo to hi, both ends included (lo when hi < lo).
int range(int lo, int hi);
// A float from lo to hi, both ends included.
float range(float lo, float hi);
float value01();

}  // namespace engine::random
