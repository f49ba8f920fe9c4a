// Reading and writing a task table of 5,000 tasks (Dictionary<int, TaskData> with strings, lists and
// a nested target record each), ours side by side with Mono's BinaryFormatter on the same bytes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <regex>

#include "tests/engine/nrbf/support/game_records.hpp"
#include "tests/engine/nrbf/support/mono.hpp"

namespace {
using namespace nrbf_test;
namespace nrbf = engine::nrbf;

constexpr int kTasks = 5000;

// Built on the first call and kept for the whole process, so the benchmarks share one set of tasks
// and do not pay for making it again.
const TaskTable& table() {
  static const TaskTable t = largeTaskTable(kTasks);
  return t;
}

// Serialized once from table(). These bytes are the input of the read benchmarks and of Mono, and
// their size is the basis of the throughput figures.
const std::vector<std::uint8_t>& bytes() {
  static const std::vector<std::uint8_t> b = *nrbf::serialize(table());
  return b;
}

// A view, not a copy: it stays valid because the vector behind it is static.
std::span<const std::uint8_t> input() { return bytes(); }

// Stops at the generic graph, while BM_ReadTyped turns the same bytes into a TaskTable. Comparing
// the two shows what the typed result costs.
void BM_ReadGraph(benchmark::State& state) {
  for (auto _ : state) {
    auto graph = nrbf::read(input());
    benchmark::DoNotOptimize(graph);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes().size()));
}
BENCHMARK(BM_ReadGraph)->Unit(benchmark::kMillisecond);

void BM_ReadTyped(benchmark::State& state) {
  for (auto _ : state) {
    auto tasks = nrbf::deserialize<TaskTable>(input());
    benchmark::DoNotOptimize(tasks);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes().size()));
}
BENCHMARK(BM_ReadTyped)->Unit(benchmark::kMillisecond);

void BM_WriteGraph(benchmark::State& state) {
  // Parsed before the loop, so the timing covers writing alone.
  const nrbf::Graph graph = *nrbf::read(input());
  for (auto _ : state) {
    auto out = nrbf::write(graph);
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes().size()));
}
BENCHMARK(BM_WriteGraph)->Unit(benchmark::kMillisecond);

void BM_WriteTyped(benchmark::State& state) {
  for (auto _ : state) {
    auto out = nrbf::serialize(table());
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes().size()));
}
BENCHMARK(BM_WriteTyped)->Unit(benchmark::kMillisecond);

// Returns the mean wall time of one call, including the destruction of its result: 20 calls in 50
// ms give 2.5.
template <class F>
double averageMs(int iterations, F&& f) {
  f();  // warm caches, as Mono's side warms its JIT
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < iterations; ++i) f();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / iterations;
}

// Mono's BinaryFormatter reads our bytes and writes its objects back, timed inside Mono (the JIT
// warmed by one untimed round); ours do the same typed round in this process.
void BM_VersusMono(benchmark::State& state) {
  // Handed to Mono and to averageMs alike, so both sides average over the same number of rounds.
  const int iterations = 20;
  const std::string dir = scratchDir("bench");
  const std::string file = dir + "/td.dt";
  writeFile(file, bytes());
  double monoRead = 0;
  double monoWrite = 0;
  double oursRead = 0;
  double oursWrite = 0;
  for (auto _ : state) {
    const RunResult run = runMono({"time", file, std::to_string(iterations)});
    std::smatch m;
    // Both figures must be in the output, as in "read_ms=12.5 write_ms=8.1"; exponents are
    // accepted too. The matches point into run.output, so run has to outlive m.
    if (run.status != 0 || !std::regex_search(run.output, m, std::regex(R"(read_ms=([0-9.eE+-]+) write_ms=([0-9.eE+-]+))"))) {
      state.SkipWithError(("mono timing failed: " + run.output).c_str());
      // Leaving here also skips the counters and the printed summary, whose ratios would otherwise
      // be computed from zeros.
      return;
    }
    monoRead = std::stod(m[1]);
    monoWrite = std::stod(m[2]);
    oursRead = averageMs(iterations, [] { benchmark::DoNotOptimize(nrbf::deserialize<TaskTable>(input())); });
    oursWrite = averageMs(iterations, [] { benchmark::DoNotOptimize(nrbf::serialize(table())); });
  }
  state.counters["bytes"] = static_cast<double>(bytes().size());
  state.counters["mono_read_ms"] = monoRead;
  state.counters["ours_read_ms"] = oursRead;
  // Mono's time over ours: 30 ms against 10 ms gives 3, and a value above 1 means ours is faster.
  state.counters["read_speedup"] = monoRead / oursRead;
  state.counters["mono_write_ms"] = monoWrite;
  state.counters["ours_write_ms"] = oursWrite;
  state.counters["write_speedup"] = monoWrite / oursWrite;
  std::printf("task table of %d tasks, %zu bytes: read %.2f ms (Mono %.2f ms, %.1fx), write %.2f ms (Mono %.2f ms, %.1fx)\n",
              kTasks, bytes().size(), oursRead, monoRead, monoRead / oursRead, oursWrite, monoWrite, monoWrite / oursWrite);
}
// One iteration is enough because the body repeats the work itself; more would start Mono again
// each time. The benchmark's own time includes running that process, so the counters are the
// figures to compare.
BENCHMARK(BM_VersusMono)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
