// The workbench asset ("ControlBenchData", a JSON document).
#include "framework/common/table_readers.hpp"
#include "fuzz/table_entry.hpp"

using namespace vorn::Common;

FUZZ_TARGET(control_bench) {
  std::shared_ptr<ControlBenchData> benches;
  // readControlBenchData returns its result, while readTable is given a reader that fills an out
  // parameter; the lambda bridges the two.
  const bool read = fuzz::readTable(input, benches, [](std::shared_ptr<ControlBenchData>& out, std::string json,
                                                      const std::string& file) { out = readControlBenchData(json, file); });
  if (!read) return;
  fuzz::check(benches != nullptr, "an asset that reads as nothing");
  // Position 2 must hold m_workBench 2, so a bench can be found by index.
  for (size_t b = 0; b < benches->m_benches.size(); ++b)
    fuzz::check(static_cast<size_t>(benches->m_benches[b].m_workBench) == b, "a bench out of its place");
}
