// A broadcast with a pooled bundle to 100 listeners: the steady stream the triggers make.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"

namespace {

// Counts heap allocations made while the benchmark loop runs.
size_t g_allocations = 0;

struct Listener {
  int seen = 0;
  void onEvent(const std::string&, vorn::DataBundle* b) { seen += b->getValue("cmptidx", 0); }
};

void BM_BroadcastTo100Listeners(benchmark::State& state) {
  vorn::BroadcastCenter::registerBroadcast("TaskChanged");
  std::vector<Listener> listeners(100);
  for (auto& l : listeners) vorn::BroadcastCenter::addListener("TaskChanged", vorn::listen(&l, &Listener::onEvent));
  vorn::BroadcastCenter::BoradCast("TaskChanged", vorn::DataBundle::getDefaultBundle()->setValue("cmptidx", -1));
  size_t before = g_allocations;
  for (auto _ : state)
    vorn::BroadcastCenter::BoradCast("TaskChanged", vorn::DataBundle::getDefaultBundle()->setValue("cmptidx", -1));
  state.counters["allocations_per_broadcast"] =
      static_cast<double>(g_allocations - before) / static_cast<double>(state.iterations());
  vorn::BroadcastCenter::clearAllBroadCasts();
}
BENCHMARK(BM_BroadcastTo100Listeners);

}  // namespace

// The replacement pair below is malloc/free on purpose; GCC cannot see that they match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
