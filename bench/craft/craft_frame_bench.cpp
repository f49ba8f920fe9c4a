// A frame of the mechanics bench's crafting dialog (alone, without the HUD under it): a timed order
// running (its unit's progress bar easing each frame, the time text every 5 seconds), the plus
// button held down (it repeats every quarter second), a full grid of recipes behind it. The whole
// frame runs (update, tweens, the clock, the layout pass) and is drawn with the null renderer.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/support/screens_pack.hpp"
#include "engine/core/application.hpp"
#include "engine/render/frame_drawing.hpp"
#include "engine/render/null_renderer.hpp"
#include "framework/clock/time_unit.hpp"
#include "framework/core/global.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "screens/inventory/compose/compos_view.hpp"

namespace {

constexpr int kIronScrap = 3, kIronOre = 301, kWood = 1, kPickaxe = 300;

struct CraftFrame {
  engine::Application app{engine::AppConfig{.maxDeltaTime = 1}};
  ComposView* view = nullptr;

  CraftFrame() {
    bench_support::openScreensPack(app, SOURCE_ROOT, "craft_frame_bench");
    vorn::Global::mCurSavePath = (std::filesystem::temp_directory_path() / "craft_frame_bench").string() + "/";
    PlayerData::m_curUnlockMap = {PlayerData::kFirstMap};
    PlayerData::completeTeach(teachIdx_hecheng);
    for (int id : {kWood, kIronScrap, kIronOre, 2, 5, 14, 20, 29, 31, 32}) playerMaterialManager::AddMaterial(id, 100000);
    TimeUnit::GameTime.AllTime = 10 * 3600;
    view = dynamic_cast<ComposView*>(vorn::UI::UIManager::LoadDialg(vorn::UI::ui_view_dialg_compositeView, nullptr));
    view->setBench(ControlBench_type_mechanics);
    app.step(1.0f / 60);
    app.step(1.0f / 60);
    // Three units of smelting under way, then the pickaxe selected and its plus held.
    view->keyCompAttr(kIronScrap, false);
    view->gameObject()->find("Canvas/Panel/needBg/Button/btnMake")->getComponent<engine::ui::Button>()->onClick.invoke();
    view->keyCompAttr(kPickaxe, false);
    view->clickDownAdd();
    app.step(1.0f / 60);
  }
};

void BM_CraftingDialogFrameNullRenderer(benchmark::State& state) {
  CraftFrame f;
  engine::NullRenderer renderer;
  renderer.setRecording(false);
  for (auto _ : state) {
    f.app.step(1.0f / 60);
    engine::drawing::drawFrame(renderer);
  }
  state.counters["amount"] = f.view->amount();
  state.counters["drawCalls"] = renderer.stats().drawCalls;
}
BENCHMARK(BM_CraftingDialogFrameNullRenderer)->Unit(benchmark::kMicrosecond);

}  // namespace
