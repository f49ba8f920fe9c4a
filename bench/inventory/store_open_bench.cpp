// Opening the home storehouse with 400 stored instances of every kind: the layout made, the five
// pages built and sorted by stars, the attribute panel and the tab counts written and the first
// page's rows drawn, then the frame drawn with the null renderer. Goal: under 2 ms of CPU.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/screens_pack.hpp"
#include "engine/core/application.hpp"
#include "engine/render/frame_drawing.hpp"
#include "engine/render/null_renderer.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "screens/inventory/storehouse/store_house.hpp"

namespace {

// Weapons, armour, food, medicine, arrows and bait, materials, a blueprint and a special item.
const std::vector<int> kItems = {33, 34, 35, 36, 42, 300, 48, 38, 39, 49, 51, 8, 52, 55, 57, 60, 61, 64,
                                 9, 65, 10, 1, 2, 3, 6, 12, 23, 121, 151, 241};

struct Storehouse {
  engine::Application app{engine::AppConfig{.maxDeltaTime = 1}};

  Storehouse() {
    bench_support::openScreensPack(app, SOURCE_ROOT, "store_open_bench");
    // Each instance on its own, as weapons and armour always are and stacks are after trades.
    for (int i = 0; i < 400; ++i) {
      MaterialRef mb = playerMaterialManager::createMaterial(kItems[static_cast<size_t>(i) % kItems.size()]);
      if (!mb) continue;
      mb->m_num = mb->wear() ? 1 : 1 + i % 40;
      playerMaterialManager::AllMaterals().tryAdd(mb->m_idx, mb);
    }
  }
};

void BM_OpenStorehouseOf400Instances(benchmark::State& state) {
  Storehouse s;
  engine::NullRenderer renderer;
  renderer.setRecording(false);
  for (auto _ : state) {
    vorn::UI::UIManager::LoadDialg(vorn::UI::ui_view_dialg_storehouse, nullptr);
    s.app.step(1.0f / 60);  // the screen starts: pages, sorts, panel, first page
    engine::drawing::drawFrame(renderer);
    state.PauseTiming();
    vorn::UI::UIManager::DestoryCurActived();
    s.app.step(1.0f / 60);
    state.ResumeTiming();
  }
  state.counters["stored"] = static_cast<double>(playerMaterialManager::AllMaterals().size());
}
BENCHMARK(BM_OpenStorehouseOf400Instances)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// The storehouse's own work on opening, without making its layout: the pages rebuilt and sorted,
// the panel and tab counts written and the first page's rows drawn.
void BM_StorehousePagesOf400Instances(benchmark::State& state) {
  Storehouse s;
  auto* store = dynamic_cast<StoreHouse*>(vorn::UI::UIManager::LoadDialg(vorn::UI::ui_view_dialg_storehouse, nullptr));
  s.app.step(1.0f / 60);
  for (auto _ : state) {
    store->FillData();
    store->updateRoleAttribute();
    store->reloadData();
  }
}
BENCHMARK(BM_StorehousePagesOf400Instances)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace
