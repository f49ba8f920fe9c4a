// One frame of a busy field map at night in the rain: the shipped Jungle_03 with the player
// character on it, 50 monsters awake around the player (wolves, bandits, mutants, spiders:
// chasing, rushing, shooting, throwing bombs), 10 other characters walking their ways, 100
// distance triggers measuring the player, the darkness with the player's light and torches, and
// the rain with its splashes. Goal: under 2 ms of CPU a frame with the null renderer; the same
// frame drawn by the software renderer offscreen at 960 x 540 is stated beside it.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/field_scene.hpp"
#include "engine/render/sdl_renderer.hpp"

namespace {

void runField(benchmark::State& state, std::unique_ptr<engine::Renderer> renderer) {
  bench_support::FieldScene field({}, std::move(renderer));
  if (!field) {
    state.SkipWithError("the map did not load");
    return;
  }
  for (auto _ : state) field.frame();
  state.counters["awake"] = field.awake();
  state.counters["drops"] = static_cast<double>(field.drops());
}

void BusyFieldNightRainNullRenderer(benchmark::State& state) { runField(state, nullptr); }
void BusyFieldNightRainSoftwareRenderer(benchmark::State& state) { runField(state, engine::SdlRenderer::createOffscreen()); }

BENCHMARK(BusyFieldNightRainNullRenderer)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->MinTime(2);
BENCHMARK(BusyFieldNightRainSoftwareRenderer)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->MinTime(2);

}  // namespace
