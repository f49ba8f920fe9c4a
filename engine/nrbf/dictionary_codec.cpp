/*
 * Picks the smallest prime that is at least 3 and not below the entry count: 0 gives 3, 8 gives
 * 11.
 */
#include "engine/nrbf/dictionary_codec.hpp"

namespace engine::nrbf {
namespace {

bool isPrime(std::size_t n) {
  if (n < 2) return false;
  for (std::size_t d = 2; d * d <= n; ++d) {
    if (n % d == 0) return false;
  }
  return true;
}

}  // namespace

std::int32_t dictionaryHashSize(std::size_t count) {
  std::size_t size = count < 3 ? 3 : count;
  while (!isPrime(size)) ++size;
  return static_cast<std::int32_t>(size);
}

}  // namespace engine::nrbf
