// One press in the world map's transfer panel with a full home: 400 stored instances on the five
// pages and a bag of 60 slots. A press moves a stack (storehouse to bag, then the next press back)
// and rebuilds what the panel shows: the pages with their counts and order, the bag's cells and
// both grids' rows in view; the frame is then laid out and drawn with the null renderer.
#include <benchmark/benchmark.h>

#include "bench/support/screens_pack.hpp"
#include "engine/core/application.hpp"
#include "engine/render/frame_drawing.hpp"
#include "engine/render/null_renderer.hpp"
#include "framework/common/game_data.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "player/weapon.hpp"
#include "screens/hud/world_map/big_map.hpp"

namespace {

constexpr int kStoredInstances = 400;
constexpr int kBagSlots = 60;

// 400 instances: a weapon or armour piece of every such record again and again (each its own
// instance), the stackable records once each.
void fillStorehouse() {
  int made = 0;
  while (made < kStoredInstances) {
    for (const auto& [id, record] : vorn::Common::GameData::m_materialData) {
      if (made == kStoredInstances) break;
      MaterialRef item = playerMaterialManager::createMaterial(id);
      if (!item) continue;
      const bool piece = item->wear() != nullptr;
      if (!piece && playerMaterialManager::getMaterialByDataID(id)) continue;
      item->m_num = piece ? 1 : 30;
      playerMaterialManager::AddMaterial(item);
      ++made;
    }
  }
}

struct TransferPanel {
  engine::Application app{engine::AppConfig{.maxDeltaTime = 1}};
  bigMap* panel = nullptr;

  TransferPanel() {
    bench_support::openScreensPack(app, SOURCE_ROOT, "transfer_press_bench");
    PlayerData::completeTeach(teachIdx_cangku);
    PlayerData::m_bagData.Slots(kBagSlots);
    fillStorehouse();
    panel = dynamic_cast<bigMap*>(vorn::UI::UIManager::LoadDialg(vorn::UI::ui_view_dialg_BigMap, nullptr));
    panel->toPickup = true;
    app.step(1.0f / 60);
    app.step(1.0f / 60);
  }
};

void BM_TransferPanelPress(benchmark::State& state) {
  TransferPanel f;
  engine::NullRenderer renderer;
  renderer.setRecording(false);
  f.panel->keyPage(Page_idx_qt);  // the page of the stackable materials
  bool toBag = true;
  for (auto _ : state) {
    if (toBag) {
      const auto& page = f.panel->m_materials[Page_idx_qt];
      if (page.empty()) break;
      f.panel->moveItem(page.front()->m_idx, -1);
    } else {
      f.panel->moveItem(f.panel->m_normalSlot.front().m_mbIdx, 0);
    }
    toBag = !toBag;
    if (state.range(0)) {
      f.app.step(1.0f / 60);
      engine::drawing::drawFrame(renderer);
    }
  }
  state.counters["stored"] = static_cast<double>(playerMaterialManager::AllMaterals().size());
  state.counters["drawCalls"] = renderer.stats().drawCalls;
}
// withFrame:0 the press alone; withFrame:1 the press and the frame it is drawn in.
BENCHMARK(BM_TransferPanelPress)->ArgName("withFrame")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
