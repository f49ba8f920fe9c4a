// The HUD's screen openers: bag and storehouse, the main shop, the task screen, the world map and
// the transfer panel, the minimap's lock, fishing, the workbench and rest buttons, the rating
// reward and the developer's stock button. Screens open on the view stack; what an opener hands
// a screen goes in the screen's parameters under the screen's field names.
#include <memory>
#include <string>

#include "engine/core/time.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/world/camera.hpp"
#include "framework/clock/time_unit.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/global.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/services/talking_data_sdk.hpp"
#include "framework/ui/ui_manager.hpp"
#include "framework/ui/ui_param.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "screens/hud/world_map/big_map.hpp"
#include "screens/hud/game_view.hpp"
#include "screens/hud/hud_language.hpp"
#include "screens/hud/hud_nodes.hpp"
#include "screens/hud/return_home.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/map_script.hpp"

using vorn::UI::UIManager;
using vorn::UI::uiParam;

namespace {

constexpr int kMapTaskId = 3;  // the task whose completion opens the minimap and the workbenches
constexpr int kWorkbenchLessonCinema = 12;
constexpr float kRestPowerNeeded = 70;
constexpr int kRestBaseHours = 10;
constexpr int kRatingReward = 50;
constexpr float kShakeSeconds = 3, kShakeAgain = 2;
constexpr int kShakesFirstPress = 3;

GameControl* control() { return GameControl::s_InstanceExists() ? GameControl::s_Instance() : nullptr; }

// The map's own name ("Boat" for "Prefabs/map/Boat" or "Boat(Clone)"); map names are compared
// whole, so "CaveOut" is never "CaveOutSide".
std::string shortMapName(std::string name) {
  if (const auto slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
  if (const auto clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
  return name;
}

// The prologue's first maps keep the shop and the task screen shut.
bool onPrologueShip() {
  GameControl* c = control();
  if (!c || !c->m_mapScript) return false;
  const std::string map = shortMapName(c->m_mapScript->gameObject()->name());
  return map == "Boat" || map == "Tutorial";
}

std::shared_ptr<uiParam> param(const std::string& key, std::any value) {
  auto p = std::make_shared<uiParam>();
  p->PutObjectValue(key, std::move(value));
  return p;
}

}  // namespace

void GameView::keyBag() {
  if (m_curReturnPrefab) {
    auto* channel = m_curReturnPrefab->getComponent<returnHome>();
    if (channel && channel->isCanBreak) return stopReturnHome();
  }
  AudioManager::playAudio("au_Warehouse");
  removeTeachPanel();
  vorn::UI::BaseUI* bag = UIManager::LoadDialg(vorn::UI::ui_view_dialg_bag, nullptr);
  if (bag && !PlayerData::isTeachComplete(teachIdx_equipWp)) {
    engine::Ref<GameView> self = this;
    bag->addExitListener([self](vorn::UI::BaseUI*) {
      if (self) self->teachChangeWeapon();
    });
  }
}

void GameView::keyStoreHouse() {
  AudioManager::playAudio("au_Warehouse");
  UIManager::LoadDialg(vorn::UI::ui_view_dialg_storehouse, param("m_isRole", true));
}

void GameView::showMainShop() {
  if (onPrologueShip()) return;
  if (talkingDataSdk* sdk = talkingDataSdk::instance) sdk->shopClick();
  AudioManager::playAudio("au_Click");
  UIManager::LoadDialg(vorn::UI::ui_view_view_mainShopView, nullptr);
}

void GameView::keyTaskView() {
  if (onPrologueShip()) return;
  AudioManager::playAudio("au_Click");
  engine::Ref<GameView> self = this;
  std::function<void()> flush = [self] {
    if (self) self->setTaskText();
  };
  UIManager::LoadDialg(vorn::UI::ui_view_dialg_taskView, param("m_flushUI", flush));
}

void GameView::showBigMap() {
  AudioManager::playAudio("au_Click");
  UIManager::LoadDialg(vorn::UI::ui_view_dialg_BigMap, nullptr);
}

void GameView::showPickUpView() {
  AudioManager::playAudio("au_Click");
  vorn::UI::BaseUI* view = UIManager::LoadDialg(vorn::UI::ui_view_dialg_BigMap, param("toPickup", true));
  if (auto* map = dynamic_cast<bigMap*>(view)) map->toPickup = true;
}

void GameView::keyMinMap() {
  if (!PlayerData::isTaskComplete(kMapTaskId)) {
    BaseUI::ShowToast(canvasRect(), hud_language::pickSimplified("Map not unlocked!", "地图未解锁!"),
                      engine::Color::white(), "ui/Toast", 20, false);
    return;
  }
  AudioManager::playAudio("au_Click");
  if (talkingDataSdk* sdk = talkingDataSdk::instance) sdk->smallmapClick();
  if (!PlayerData::isTeachComplete(teachIdx_minmap) && hasTeachPanel()) {
    removeTeachPanel();
    mTeachPanel.reset();
  }
}

void GameView::keyFishing() {
  AudioManager::playAudio("au_Click");
  if (GameControl* c = control()) c->startFishing();
}

void GameView::keyWorkBenchClicked() {
  AudioManager::playAudio("au_Click");
  const ControlBench_type bench = m_curActivedControlBench;
  if (!PlayerData::isTaskComplete(kMapTaskId)) {
    if (GameControl* c = control()) c->showCinema(kWorkbenchLessonCinema);
    return;
  }
  if (PlayerData::getWorkBenchLevel(bench) < 0) {
    vorn::UI::BaseUI* build = UIManager::LoadDialg(vorn::UI::ui_view_dialg_ctlBenchBuildView, param("m_type", bench));
    if (!build) return;
    build->addExitListener([bench](vorn::UI::BaseUI*) {
      // Just built: the workbench lesson shows what the new bench makes.
      if (PlayerData::getWorkBenchLevel(bench) == 0)
        UIManager::LoadDialg(vorn::UI::ui_view_dialog_ComposeTeachView, param("m_curShowIdx", bench));
    });
    return;
  }
  vorn::UI::BaseUI* crafting = UIManager::LoadDialg(vorn::UI::ui_view_dialg_compositeView, param("m_curType", bench));
  // The crafting view builds its recipe lists for the bench when told.
  if (crafting) crafting->gameObject()->sendMessage("setBench", bench);
  if (!PlayerData::isTeachComplete(teachIdx_hecheng)) removeTeachPanel();
}

void GameView::keySleepBtnClicked() {
  if (PlayerData::m_curPower < kRestPowerNeeded) {
    showDefaultToast(hud_language::pick("Insufficient VIT, unable to rest", "体力不足，无法休息!"));
    return;
  }
  const int64_t elapsed = TimeUnit::GameTime.AllTime - PlayerData::m_lastSleepTime;
  const int64_t needed = PlayerData::m_lastSleepNum + kRestBaseHours;
  if (elapsed >= needed * 3600) {
    UIManager::LoadDialg(vorn::UI::ui_view_dialog_sleepView, nullptr);
    return;
  }
  const std::string hours = std::to_string(elapsed / 3600), need = std::to_string(needed);
  showDefaultToast(hud_language::chinese()
                       ? "与上一次休息间隔时间太短:" + hours + "需要:" + need + "小时"
                       : "It has been: " + hours + " Wait: " + need + " to rest again.");
}

void GameView::GetReward() {
  hud_nodes::show(m_rewardTip.get(), false);
  PlayerData::isPingLun = true;
  PlayerData::Gold(PlayerData::Gold() + kRatingReward);
  vorn::BroadcastCenter::BoradCast(vorn::Common::GameData::BROADCAST_BuyEvent, nullptr);
}

void GameView::closeShredTip() { hud_nodes::show(m_shareTip.get(), false); }

// Sharing and reviews have no service in this build: the tips lead nowhere.
void GameView::showSharedOrPinlun() {}
void GameView::goShared() {}

void GameView::keyAddMateril() {
  // A developer's tool: it must not hand out free items in a shipped game.
  if (vorn::Global::m_runingMode != Game_RuningMode_Debug && vorn::Global::m_runingMode != Game_RuningMode_Edit) return;
  showShakeRun();
  for (const auto& [id, record] : vorn::Common::GameData::m_materialData) {
    int count = 0;
    switch (record->m_type) {
      case vorn::material_type_base: count = 5; break;
      case vorn::material_type_wuqi:
      case vorn::material_type_equip_cap:
      case vorn::material_type_equip_cloth:
      case vorn::material_type_equip_shoes: count = 1; break;
      case vorn::material_type_danyao: count = 99; break;
      default: continue;
    }
    MaterialRef item = playerMaterialManager::createMaterial(id);
    if (!item) continue;
    item->m_num = count;
    playerMaterialManager::AddMaterial(item);
  }
}

void GameView::showShakeRun() {
  ++shakeNum;
  if (engine::Camera* camera = engine::Camera::main())
    engine::tween::shakeRotation(&camera->transform(), kShakeSeconds, 1, 10, 90, true);
  if (shakeNum < kShakesFirstPress) invoke("showShakeRun", kShakeAgain);
}
