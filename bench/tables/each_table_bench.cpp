// The biggest tables one at a time, on the shipped pack and on the large one: each reader next to
// the bare parse of the same file, so the share of the whole load that each reader adds shows by
// name.
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/tables/large_pack.hpp"
#include "engine/core/resources.hpp"
#include "engine/nrbf/reader.hpp"
#include "framework/common/task_table.hpp"

namespace {

using namespace vorn::Common;

namespace fs = std::filesystem;

const fs::path kShipped = fs::path(SOURCE_ROOT) / "assets";

// The file must be present below root, since the result of readFile is dereferenced at once.
std::string xmlText(const fs::path& root, const char* file) {
  return *engine::resources::readFile(root / "Resources" / "xmlData" / file);
}

std::vector<std::uint8_t> taskBytes(const fs::path& root) {
  return *engine::resources::readBinaryFile(root / "StreamingAssets" / "data" / "td.dt");
}

// Both sides copy the text, as the reader parses it in place; emptying the table is not timed.
template <class Table, class Read>
void readXml(benchmark::State& state, const fs::path& root, const char* file, Read read) {
  // Read once, ahead of the loop, so that disk time stays out of the figures.
  const std::string text = xmlText(root, file);
  for (auto _ : state) {
    {
      // The inner block sets the moment the table dies: its destructor runs at the closing brace,
      // after PauseTiming and before ResumeTiming. Without the block the emptying would be
      // counted.
      Table table;
      read(table, text, file);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}

// The baseline for readXml: the same text and the same copy, but only pugixml's work.
void parseXml(benchmark::State& state, const fs::path& root, const char* file) {
  const std::string text = xmlText(root, file);
  for (auto _ : state) {
    // A fresh copy is needed in each round, as parsing in place writes into the buffer. It is
    // declared before the document, so it outlives the nodes that point into it.
    std::string copy = text;
    pugi::xml_document doc;
    benchmark::DoNotOptimize(doc.load_buffer_inplace(copy.data(), copy.size(), pugi::parse_default, pugi::encoding_utf8));
  }
}

void readTexts(benchmark::State& s, const fs::path& root) {
  // The lambda takes the text by value, which makes the copy; the reader may then consume it while
  // the original stays whole for the next round.
  readXml<TextTable>(s, root, "msg.xml",
                     [](TextTable& t, std::string x, const char* f) { readTextTable(t, std::move(x), f, vorn::res_Location_en); });
}
void readMaterials(benchmark::State& s, const fs::path& root) {
  readXml<MaterialTable>(s, root, "materials_en.xml",
                         [](MaterialTable& t, std::string x, const char* f) { readMaterialTable(t, std::move(x), f); });
}
void readCinemas(benchmark::State& s, const fs::path& root) {
  readXml<CinemaTable>(s, root, "cinema_en.xml", [](CinemaTable& t, std::string x, const char* f) { readCinemaTable(t, std::move(x), f); });
}
void parseTexts(benchmark::State& s, const fs::path& root) { parseXml(s, root, "msg.xml"); }
void parseMaterials(benchmark::State& s, const fs::path& root) { parseXml(s, root, "materials_en.xml"); }
void parseCinemas(benchmark::State& s, const fs::path& root) { parseXml(s, root, "cinema_en.xml"); }

void readTasks(benchmark::State& state, const fs::path& root) {
  const std::vector<std::uint8_t> bytes = taskBytes(root);
  // The bytes go in without a copy here, unlike the XML text, and the const vector serves all the
  // rounds.
  for (auto _ : state) {
    {
      TaskTable table = readTaskTable(bytes, "td.dt");
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
void parseTasks(benchmark::State& state, const fs::path& root) {
  const std::vector<std::uint8_t> bytes = taskBytes(root);
  for (auto _ : state) benchmark::DoNotOptimize(engine::nrbf::read(std::span<const std::uint8_t>(bytes.data(), bytes.size())));
}

// BENCHMARK_CAPTURE keeps its arguments in a function called when the benchmark runs, so
// largePack() writes its files on the first LargePack run, before the timed loop, and not at
// registration.
#define TABLE_BENCH(fn)                                                                   \
  BENCHMARK_CAPTURE(fn, ShippedPack, kShipped)->Unit(benchmark::kMicrosecond);            \
  BENCHMARK_CAPTURE(fn, LargePack, tables_bench::largePack())->Unit(benchmark::kMicrosecond);
// Each reader is followed by its parse, so the two figures to compare print close together.
TABLE_BENCH(readTexts)
TABLE_BENCH(parseTexts)
TABLE_BENCH(readMaterials)
TABLE_BENCH(parseMaterials)
TABLE_BENCH(readCinemas)
TABLE_BENCH(parseCinemas)
TABLE_BENCH(readTasks)
TABLE_BENCH(parseTasks)

}  // namespace
