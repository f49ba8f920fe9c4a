// The engine's own cost of a frame: walking the update lists for many components.
#include <benchmark/benchmark.h>

#include "engine/core/application.hpp"

namespace {

class Spinner : public engine::Component {
 public:
  float angle = 0;

 protected:
  void update() override { angle += 1.0f; }
};

void BM_FrameWithComponents(benchmark::State& state) {
  engine::Application app;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) engine::createGameObject("o")->addComponent<Spinner>();
  app.step(1.0f / 60);
  for (auto _ : state) app.step(1.0f / 60);
  // Seconds per component update; shown in ns with --benchmark_counters_tabular.
  state.counters["s_per_component"] = benchmark::Counter(
      static_cast<double>(count) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithComponents)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
