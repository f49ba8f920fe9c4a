// The darkness picture made for a frame: half the 960 x 540 screen, nine light holes.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/world/darkness_mask.hpp"

namespace {

void DarknessMaskNineHoles(benchmark::State& state) {
  constexpr int w = 480, h = 270;
  std::vector<uint32_t> pixels(w * h);
  std::vector<engine::LightHole> holes;
  for (int i = 0; i < 9; ++i) holes.push_back({{100.0f + i * 90, 150.0f + (i % 3) * 120}, 130});
  for (auto _ : state) {
    engine::buildDarknessMask({pixels.data(), w, h, w, 2}, {0, 0, 0, 0.75f}, 20, holes);
    benchmark::DoNotOptimize(pixels.data());
  }
}
BENCHMARK(DarknessMaskNineHoles)->Unit(benchmark::kMicrosecond);

}  // namespace
