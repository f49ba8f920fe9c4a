// The whole table load next to merely parsing the same files (pugixml for the XML tables, the
// JSON parser for the workbench asset, the MS-NRBF record reader for the task table), on the
// shipped pack and on a large generated one. Both sides read the files from disk.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <filesystem>

#include "bench/tables/large_pack.hpp"
#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/resources.hpp"
#include "engine/nrbf/reader.hpp"
#include "framework/common/game_loader.hpp"
#include "framework/core/global.hpp"

namespace {

namespace fs = std::filesystem;
using vorn::Common::GameData;
using vorn::Common::GameLoader;
using tables_bench::largePack;

const fs::path kShipped = fs::path(SOURCE_ROOT) / "assets";

void useAssets(const fs::path& root) {
  engine::log::setConsoleLevel(engine::LogLevel::Error);
  engine::paths::setAssetsRoot(root);
  vorn::Global::StreamingAssetsPath = (root / "StreamingAssets").string() + "/";
}

void fullLoad(benchmark::State& state, const fs::path& root) {
  useAssets(root);
  for (auto _ : state) {
    state.PauseTiming();  // emptying the tables is no part of loading them
    GameData::resetTables();
    state.ResumeTiming();
    GameLoader::loadTables();
    benchmark::DoNotOptimize(GameData::m_materialData.size());
  }
  state.counters["items"] = static_cast<double>(GameData::m_materialData.size());
  state.counters["tasks"] = static_cast<double>(GameData::m_taskData.size());
  state.counters["cinemas"] = static_cast<double>(GameData::m_cinemaData.size());
}

void bareParse(benchmark::State& state, const fs::path& root) {
  useAssets(root);
  std::vector<fs::path> xml;
  for (const auto& e : fs::directory_iterator(root / "Resources" / "xmlData")) {
    // the files an English start reads
    const std::string name = e.path().stem().string();
    if (name.ends_with("_en") || name == "msg" || name == "msg2" || name == "msgTask" || name == "mapdes" || name == "dailySign")
      xml.push_back(e.path());
  }
  for (auto _ : state) {
    for (const auto& file : xml) {
      auto text = engine::resources::readFile(file);
      pugi::xml_document doc;
      // In place, as the loader parses: a copying parse would pad the baseline.
      benchmark::DoNotOptimize(doc.load_buffer_inplace(text->data(), text->size(), pugi::parse_default, pugi::encoding_utf8));
    }
    auto json = engine::resources::readFile(root / "Resources" / "ControlBenchData.json");
    benchmark::DoNotOptimize(nlohmann::json::parse(*json, nullptr, false));
    auto tasks = engine::resources::readBinaryFile(root / "StreamingAssets" / "data" / "td.dt");
    benchmark::DoNotOptimize(engine::nrbf::read(std::span<const std::uint8_t>(tasks->data(), tasks->size())));
  }
}

void BM_FullLoad_ShippedPack(benchmark::State& s) { fullLoad(s, kShipped); }
void BM_BareParse_ShippedPack(benchmark::State& s) { bareParse(s, kShipped); }
void BM_FullLoad_LargePack(benchmark::State& s) { fullLoad(s, largePack()); }
void BM_BareParse_LargePack(benchmark::State& s) { bareParse(s, largePack()); }

BENCHMARK(BM_FullLoad_ShippedPack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareParse_ShippedPack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullLoad_LargePack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareParse_LargePack)->Unit(benchmark::kMillisecond);

}  // namespace
