#include "engine/core/random.hpp"

#include <cmath>
#include <random>

namespace engine::random {
namespace {

std::mt19937_64& generator() {
  static std::mt19937_64 g{std::random_device{}()};
  return g;
}

}  // namespace

void seed(uint64_t value) { generator().seed(value); }

int range(int lo, int hi) {
  if (hi <= lo) return lo;
  return std::uniform_int_distribution<int>(lo, hi)(generator());
}

float range(float lo, float hi) {
  if (hi <= lo) return lo;
  // uniform_real_distribution leaves out its upper end; nextafter puts it back in.
  return std::uniform_real_distribution<float>(lo, std::nextafter(hi, hi + 1.0f))(generator());
}

float value01() { return range(0.0f, 1.0f); }

}  // namespace engine::random
