// A frame of play's HUD with every status area shown: HP and power, three weapons (one a bow
// with its shots), quick use with a full drop-down, gold, the clock ticking and its counter,
// the weather icon, a fatigue badge; the stamina ring moving and the head icon redrawn each
// frame as the controller does when the player's values change. The whole frame runs (update,
// tweens, the clock, the layout pass) and is drawn with the null renderer.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/application.hpp"
#include "engine/core/paths.hpp"
#include "engine/render/frame_drawing.hpp"
#include "engine/render/null_renderer.hpp"
#include "engine/ui/ui_service.hpp"
#include "framework/clock/time_unit.hpp"
#include "framework/common/game_loader.hpp"
#include "framework/core/global.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "player/weapon.hpp"
#include "screens/hud/game_view.hpp"

namespace {

void wear(int slot, int dataId, int durability) {
  auto weapon = std::dynamic_pointer_cast<Weapon>(playerMaterialManager::createMaterial(dataId));
  if (!weapon) return;
  weapon->m_num = 1;
  weapon->m_curAttr.m_curDurability = durability;
  weapon->m_curAttr.m_isUsed = true;
  playerMaterialManager::AddMaterial(weapon);
  PlayerData::setUsedWeapon(slot, weapon->m_idx, false);
}

struct HudFrame {
  engine::Application app{engine::AppConfig{.maxDeltaTime = 1}};
  GameView* hud = nullptr;

  HudFrame() {
    const auto data = std::filesystem::temp_directory_path() / "hud_frame_bench";
    std::filesystem::create_directories(data);
    engine::paths::setDataDir(data);
    engine::paths::setAssetsRoot(std::filesystem::path(SOURCE_ROOT) / "assets");
    vorn::Common::GameLoader::resetForTests();  // the benchmark builds its frame more than once
    vorn::Common::GameLoader::s_createTimeObject = [] { TimeUnit::createTimeObject(); };
    vorn::Common::GameLoader::initData();
    vorn::Global::getDailyReward = true;
    app.service<engine::ui::UiService>();
    engine::createGameObject("UIManager")->addComponent<vorn::UI::UIManager>();
    PlayerData::resetRecord();
    PlayerData::m_bagData.Slots(20);
    PlayerData::m_curHp = 215.5f;
    PlayerData::m_curPower = 140;
    PlayerData::Gold(1234);
    for (int id : {8, 18, 52, 55, 60, 61}) PlayerData::m_bagData.addMaterial(id, 5, nullptr);
    wear(0, 33, 150);
    wear(1, 42, 90);
    wear(2, 34, 60);
    PlayerData::m_curUsedBullet[2] = 9;
    PlayerData::setCurUsedBulletNum(2, 12);
    PlayerData::setCurUsedWeaponPosIdx(0);
    TimeUnit::GameTime.AllTime = 10 * 3600;
    hud = dynamic_cast<GameView*>(vorn::UI::UIManager::loadView(vorn::UI::ui_view_game, nullptr));
    app.step(1.0f / 60);
    app.step(1.0f / 60);
    hud->flushQuickUseBtn(false);
    hud->showHealthBut(false, false);
    hud->updatePlayerAttribute();
  }
};

void BM_HudFrameNullRenderer(benchmark::State& state) {
  HudFrame f;
  engine::NullRenderer renderer;
  renderer.setRecording(false);
  float stamina = 0;
  for (auto _ : state) {
    stamina = stamina >= 100 ? 0 : stamina + 0.5f;
    f.hud->m_naiLiIcon->setFillAmount(stamina / 100);
    f.hud->updatePlayerAttribute();
    f.app.step(1.0f / 60);
    engine::drawing::drawFrame(renderer);
  }
  state.counters["drawCalls"] = renderer.stats().drawCalls;
  state.counters["glyphs"] = renderer.stats().glyphs;
}
BENCHMARK(BM_HudFrameNullRenderer)->Unit(benchmark::kMicrosecond);

}  // namespace
