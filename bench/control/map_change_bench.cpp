// The game controller's side of a map change (bench/support/journey.hpp), with the null renderer.
// Goal: a journey under 50 ms of CPU.
#include <benchmark/benchmark.h>

#include "bench/support/journey.hpp"

namespace {

void JourneyBetweenFieldMaps(benchmark::State& state) {
  bench_support::Journeys journeys;
  for (auto _ : state) {
    if (!journeys.travel()) {
      state.SkipWithError("the journey did not end");
      return;
    }
  }
  state.counters["mesh_polygons"] = journeys.meshPolygons();
}
BENCHMARK(JourneyBetweenFieldMaps)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
