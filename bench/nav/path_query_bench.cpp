// Path queries on a field of 62 eight-sided rocks (496 obstacle vertices, 500 with the outline),
// and building that field's mesh as a map load does.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/nav/nav_mesh.hpp"

namespace engine {
namespace {

// The fixed seed gives the same rocks on each call within a build, so PathQueries and
// BuildRockField work on identical geometry.
NavGeometry rockField() {
  NavGeometry g;
  g.walkable = {{{0, 0}, {60, 0}, {60, 40}, {0, 40}}};
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> jitter(-1.2f, 1.2f), radius(0.6f, 1.6f);
  // Rocks on a jittered grid of 8 x 8 cells of 7.5 x 5, two cells left empty.
  for (int row = 0; row < 8; ++row)
    for (int col = 0; col < 8; ++col) {
      if ((row == 3 && col == 4) || (row == 6 && col == 1)) continue;
      // Rocks stay apart and inside the outline at the extremes. Down a column the gap is at least
      // 5 - 2 * 0.72 - 2 * 1.6 = 0.36, and the last column reaches at most 56.25 + 1.2 + 1.6 =
      // 59.05 of 60.
      Vec2 centre{3.75f + col * 7.5f + jitter(rng), 2.5f + row * 5 + jitter(rng) * 0.6f};
      float r = radius(rng);
      NavOutline rock;
      for (int k = 0; k < 8; ++k) rock.push_back(centre + rotated({r, 0}, k * 45.0f));
      g.obstacles.push_back(rock);
    }
  return g;
}

void PathQueries(benchmark::State& state) {
  NavMeshPtr mesh = NavMesh::build(rockField());
  if (!mesh) {
    state.SkipWithError("mesh not built");
    return;
  }
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> x(0.5f, 59.5f), y(0.5f, 39.5f);
  std::vector<std::pair<Vec2, Vec2>> queries;
  for (int i = 0; i < 1000; ++i) queries.push_back({{x(rng), y(rng)}, {x(rng), y(rng)}});
  int found = 0;
  for (auto _ : state) {
    // Reset for each pass, so the counter reports the paths found among 1,000 queries, not a sum
    // over iterations.
    found = 0;
    for (const auto& [from, to] : queries) found += mesh->findPath(from, to).found();
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(queries.size()));
  // The rate flag scales by iterations and divides by time, and the inversion turns queries per
  // second into seconds per query: a 2 ms pass gives 500,000 per second, then 2e-6 s.
  state.counters["per_query_us"] = benchmark::Counter(static_cast<double>(queries.size()),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert,
                                                      benchmark::Counter::kIs1000);
  state.counters["found"] = found;
  state.counters["polygons"] = mesh->polygonCount();
}
BENCHMARK(PathQueries)->Unit(benchmark::kMillisecond);

void BuildRockField(benchmark::State& state) {
  // Built outside the loop, so only NavMesh::build is timed.
  NavGeometry g = rockField();
  for (auto _ : state) benchmark::DoNotOptimize(NavMesh::build(g));
}
BENCHMARK(BuildRockField)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
