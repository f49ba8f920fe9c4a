// The darkness picture made for a frame, nine light holes: at half the 960 x 540 screen (for a
// renderer that scales it up for nothing) and at the whole screen (for one that does not).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/world/darkness_mask.hpp"

namespace {

void nineHoles(benchmark::State& state, int divisor) {
  const int w = 960 / divisor, h = 540 / divisor;
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
  std::vector<engine::LightHole> holes;
  for (int i = 0; i < 9; ++i) holes.push_back({{100.0f + i * 90, 150.0f + (i % 3) * 120}, 130});
  for (auto _ : state) {
    engine::buildDarknessMask({pixels.data(), w, h, w, static_cast<float>(divisor)}, {0, 0, 0, 0.75f}, 20, holes);
    benchmark::DoNotOptimize(pixels.data());
  }
}

void DarknessMaskNineHoles(benchmark::State& state) { nineHoles(state, 2); }
BENCHMARK(DarknessMaskNineHoles)->Unit(benchmark::kMicrosecond);

void DarknessMaskNineHolesWholeScreen(benchmark::State& state) { nineHoles(state, 1); }
BENCHMARK(DarknessMaskNineHolesWholeScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
