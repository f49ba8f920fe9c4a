// Saving and loading a large player: a full bag, 2,000 storehouse items and 300 tasks in
// progress, against writing and reading the same number of bytes raw (atomically, as every
// save is written).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/application.hpp"
#include "engine/core/atomic_file.hpp"
#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/resources.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/table_readers.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/global.hpp"
#include "framework/services/binary_file_writer.hpp"
#include "player/piece.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "player/player_save_file.hpp"
#include "framework/clock/time_unit.hpp"

namespace fs = std::filesystem;
using vorn::Common::GameData;

namespace {

constexpr int kStorehouseItems = 2000;
constexpr int kTasksInProgress = 300;

struct World {
  engine::Application app;
  fs::path root = fs::temp_directory_path() / ("player_bench_" + std::to_string(::getpid()));
  std::vector<uint8_t> savedBytes;

  World() {
    engine::log::setConsoleLevel(engine::LogLevel::Error);
    auto table = engine::resources::loadText("xmlData/materials_en");
    if (!table) throw std::runtime_error("no item table");
    vorn::Common::readMaterialTable(GameData::m_materialData, *table, "xmlData/materials_en");
    // The game knows its maps from their descriptions when a save is loaded.
    auto maps = engine::resources::loadText("xmlData/mapdes");
    if (!maps) throw std::runtime_error("no map descriptions");
    vorn::Common::readMapDesTable(GameData::m_mapDesData, *maps, "xmlData/mapdes");
    // Registered as the game does at start-up: the bus keeps no bundle of a name it does not know,
    // so every announcement of the record would cost a new one, kept for good.
    for (const std::string* name : {&GameData::BROADCAST_PlayerDataChanged, &GameData::BROADCAST_taskChanged})
      vorn::BroadcastCenter::registerBroadcast(*name);
    fs::create_directories(root / "assets/Resources/Prefabs/map");
    for (const char* map : {"Seaside_01", "Tutorial", "Boat", "CaveOutSide", "CaveOut"})
      std::ofstream(root / "assets/Resources/Prefabs/map" / (std::string(map) + ".prefab.json")) << "{}";
    engine::paths::setAssetsRoot(root / "assets");
    engine::paths::setDataDir(root);
    vorn::Global::setPaths(root.string(), root.string());
    vorn::Global::mCurSavePath = vorn::Global::mSavePath[0];
    engine::createGameObject("timeObject")->addComponent<TimeUnit>();
    makeLargePlayer();
    PlayerData::saveToFile();
    std::ifstream in(PlayerData::savePath(), std::ios::binary);
    savedBytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  ~World() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  static void makeLargePlayer() {
    PlayerData::init();
    PlayerData::m_curUnlockMap = {"Prefabs/map/Seaside_01", "Prefabs/map/Tutorial", "Prefabs/map/Boat",
                                  PlayerData::kPrologueEndMap, "Prefabs/map/CaveOut"};
    std::vector<int> pieces, stacks;
    for (auto& [id, rec] : GameData::m_materialData) {
      if (piece::isPieceRecord(*rec))
        pieces.push_back(id);
      else if (rec->m_type != vorn::material_type_teshu)
        stacks.push_back(id);
    }
    for (int id : stacks) playerMaterialManager::AddMaterial(id, 37);
    for (size_t i = 0; playerMaterialManager::AllMaterals().size() < kStorehouseItems; ++i)
      playerMaterialManager::AddMaterial(pieces[i % pieces.size()], 1);
    // A full bag of mixed goods: a slot's worth of a piece or a stack at a time until no slot
    // is left.
    BagData& bag = PlayerData::m_bagData;
    bag.Slots(40);
    for (size_t i = 0; bag.getEmptySlots() > 0; ++i) {
      const int id = i % 2 ? pieces[i % pieces.size()] : stacks[i % stacks.size()];
      const int slotsWorth = std::max(1, (*GameData::m_materialData.find(id))->m_Capacity);
      bag.addMaterial(id, std::min(slotsWorth, bag.CanFillNumOfMaterialDataId(id)), nullptr);
    }
    for (int t = 0; t < kTasksInProgress; ++t) {
      PlayerData::m_curActivedNormalTaskIdx.push_back(1000 + t);
      CountTypeTask kills;
      kills.m_taskIdx = 1000 + t;
      kills.m_curCount = {t % 5, 2, 0};
      PlayerData::m_curActiveTaskFinishDic.push_back(kills);
      PlayerData::m_curCompleteTask.push_back(t);
    }
  }
};

World& world() {
  static World w;
  return w;
}

void BM_SaveLargePlayer(benchmark::State& state) {
  world();
  for (auto _ : state) benchmark::DoNotOptimize(PlayerData::saveToFile());
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(world().savedBytes.size()));
}
BENCHMARK(BM_SaveLargePlayer)->Unit(benchmark::kMillisecond);

void BM_LoadLargePlayer(benchmark::State& state) {
  world();
  for (auto _ : state) {
    state.PauseTiming();
    PlayerData::resetRecord();
    // A frame, as the game runs between loads: the clock lets go of the drain timer the reset
    // unregistered; without it the clock's lists would grow load after load.
    world().app.step(0);
    state.ResumeTiming();
    benchmark::DoNotOptimize(PlayerData::loadFromFile());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(world().savedBytes.size()));
}
BENCHMARK(BM_LoadLargePlayer)->Unit(benchmark::kMillisecond);

// The same bytes written the way every save is, and read back whole.
void BM_RawWriteSameBytes(benchmark::State& state) {
  const auto& bytes = world().savedBytes;
  const fs::path target = world().root / "raw.bin";
  const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  for (auto _ : state) benchmark::DoNotOptimize(engine::files::writeAtomic(target, view));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_RawWriteSameBytes)->Unit(benchmark::kMillisecond);

void BM_RawReadSameBytes(benchmark::State& state) {
  const fs::path target = world().root / "raw.bin";
  const auto& bytes = world().savedBytes;
  std::ofstream(target, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  for (auto _ : state) benchmark::DoNotOptimize(engine::resources::readBinaryFile(target));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_RawReadSameBytes)->Unit(benchmark::kMillisecond);

// The work without the disk: the record into bytes, and bytes into a checked file.
void BM_EncodeLargePlayer(benchmark::State& state) {
  world();
  for (auto _ : state) {
    BinaryFileWriter writer(world().root / "unused");
    PlayerData::buildSaveFile().write(writer);
    benchmark::DoNotOptimize(writer.length());
    writer.discard();
  }
}
BENCHMARK(BM_EncodeLargePlayer)->Unit(benchmark::kMillisecond);

void BM_DecodeLargePlayer(benchmark::State& state) {
  const auto& bytes = world().savedBytes;
  for (auto _ : state) {
    std::string error;
    benchmark::DoNotOptimize(PlayerSaveFile::read(bytes, error));
  }
}
BENCHMARK(BM_DecodeLargePlayer)->Unit(benchmark::kMillisecond);

}  // namespace
