// A scenario that plays with chance (where a trader wanders, which fish bites) replays the same
// draws on every run once it seeds the game's random source.
//
//   random-seed N     the random source restarts from seed N
#include <cmath>
#include <cstdint>

#include "engine/core/random.hpp"
#include "engine/script/script.hpp"

using engine::script::Context;

ENGINE_SCRIPT_STEP("random-seed", "N", [](Context& ctx) {
  const double n = ctx.number();
  if (ctx.failed()) return;
  if (n < 0 || n != std::floor(n)) return ctx.fail("random-seed takes a whole number of 0 or more");
  engine::random::seed(static_cast<uint64_t>(n));
})
