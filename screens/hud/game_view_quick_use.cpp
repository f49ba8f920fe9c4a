// The HUD's quick-use button: the chosen food or medicine with its bag count, eaten with one
// tap, and a drop-down of the bag's best other foods and medicines to choose it from.
#include <array>
#include <string>

#include "engine/tween/tweens.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/restore_data.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/services/talking_data_sdk.hpp"
#include "player/player_data.hpp"
#include "screens/hud/game_view.hpp"
#include "screens/hud/hud_nodes.hpp"
#include "story/tutorial/teach_npc.hpp"
#include "world/control/game_control.hpp"

using hud_nodes::show;
using vorn::Common::GameData;

namespace {

// Keeps the quick-use button, its drop-down and PlayerData::m_curQuickUseItem in step. That id, -1
// for none, is the shared state: flushQuickUseBtn sets it from the bag, a tap on a drop-down row
// replaces it, and onQuickUseClick uses up one of that item. After such a change
// updateQuickUseView redraws from PlayerData and wires the taps anew. Whether the drop-down is
// open is stored only in its node's height scale, which toggleDropDown reads and animates.
constexpr size_t kCandidates = 10;
constexpr size_t kAlwaysShownRows = 3;
constexpr float kCloseSeconds = 0.2f;
constexpr float kOpenSeconds = 0.07f;

engine::ui::Button* buttonOf(engine::GameObject* node) { return hud_nodes::part<engine::ui::Button>(node); }

// Shows an item's icon and bag count on an "icon" node with a "Text" child.
void drawItem(engine::GameObject* icon, int dataId) {
  show(icon, true);
  // Without a record the icon keeps the sprite it had, while the count is still written.
  if (auto record = GameData::getMaterailDataById<vorn::Common::MaterialData>(dataId))
    if (auto* image = hud_nodes::part<engine::ui::Image>(icon)) image->setSprite(record->m_icon);
  if (auto* count = hud_nodes::part<engine::ui::Text>(icon, "Text"))
    count->setText(std::to_string(PlayerData::m_bagData.numOfMaterial(dataId)));
}

// Packs foods first and herbs after them, dropping the -1 entries, so that row k can read entry k.
// Foods 4, -1, 9 and herbs -1, 12 give 4, 9, 12 and then -1 in the other seven places.
std::array<int, kCandidates> candidates() {
  std::array<int, kCandidates> out;
  out.fill(-1);
  size_t n = 0;
  for (int id : PlayerData::m_bagData.getBestThreeFood())
    if (id != -1) out[n++] = id;
  for (int id : PlayerData::m_bagData.getBestThreeHerb())
    if (id != -1 && n < kCandidates) out[n++] = id;
  return out;
}

}  // namespace

void GameView::updateQuickUseView() {
  engine::GameObject* quick = m_quickUseBtn.get();
  if (!quick) return;
  const int item = PlayerData::m_curQuickUseItem;
  if (engine::ui::Button* button = buttonOf(quick)) {
    // The view is refreshed again and again, so the old listener must go first; otherwise
    // listeners would pile up and one tap would eat several times.
    button->onClick.removeAllListeners();
    if (item != -1) button->onClick.addListener([this] { onQuickUseClick(); });
  }
  engine::GameObject* icon = hud_nodes::child(quick, "icon");
  if (item == -1) {
    show(icon, false);
    return;
  }
  drawItem(icon, item);
  engine::GameObject* content = hud_nodes::child(quick, "select/content");
  if (!content) return;
  const std::array<int, kCandidates> list = candidates();
  for (size_t k = 0; k < content->childCount(); ++k) {
    engine::GameObject* row = content->child(k);
    engine::ui::Button* button = buttonOf(row);
    // Cleared before the row's item is known, so a row that turns empty cannot still choose its
    // former item.
    if (button) button->onClick.removeAllListeners();
    const int id = k < kCandidates ? list[k] : -1;
    // The chosen item is left out without closing its gap: with 4, 9, 12 listed and 9 chosen, row
    // 0 shows 4, row 1 stays empty and row 2 shows 12.
    if (id == -1 || id == item) {
      show(hud_nodes::child(row, "icon"), false);
      // The first rows stay, empty, so the drop-down keeps its shape.
      if (k >= kAlwaysShownRows) row->setActive(false);
      continue;
    }
    row->setActive(true);
    drawItem(hud_nodes::child(row, "icon"), id);
    if (button)
      button->onClick.addListener([this, id] {
        AudioManager::playAudio("au_Click");
        PlayerData::m_curQuickUseItem = id;
        updateQuickUseView();
      });
  }
}

void GameView::onQuickUseClick() {
  const int id = PlayerData::m_curQuickUseItem;
  if (id == -1) return;
  // hasTeachPanel turns false as soon as the overlay is queued for destruction, so a quick second
  // tap eats again but does not repeat the lesson's ending.
  if (!PlayerData::isTeachComplete(teachIdx_eat) && hasTeachPanel()) {
    removeTeachPanel();
    showTeachTarget(GameData::getMsgBykeyStr("key_teach_endmsg"));
    if (teachNPC::s_InstanceExists()) teachNPC::s_Instance()->openTeachEndCinema();
    if (talkingDataSdk* sdk = talkingDataSdk::instance) sdk->onEvent("new_guid5_bengdaijiaoxue", "param,1");
  }
  AudioManager::playAudio("au_Eat");
  const auto record = GameData::getMaterailDataById<vorn::Common::RestoreData>(id);
  // A missing record becomes material_type_none, which skips the block that reads through the
  // record pointer.
  const auto kind = record ? record->m_type : vorn::material_type_none;
  if (kind == vorn::material_type_shiwu || kind == vorn::material_type_yaoji) {
    // The casts drop fractions: 12.7 restores 12.
    PlayerData::addCurHp(static_cast<int>(record->m_addPlayerHp));
    PlayerData::addCurPower(static_cast<int>(record->m_addPlayerPower));
    if (GameControl::s_InstanceExists()) {
      if (kind == vorn::material_type_shiwu) GameControl::s_Instance()->onPlayerUseFood(id);
      else GameControl::s_Instance()->onPlayerUseHerb(id);
    }
  }
  PlayerData::m_bagData.removeMateriaByData(id, 1);
  // Taking one from the bag tells only the tasks: the button shows the new count itself.
  updateQuickUseView();
}

void GameView::flushQuickUseBtn(bool isInHome) {
  show(m_quickUseBtn.get(), !isInHome);
  if (isInHome) return;
  PlayerData::m_curQuickUseItem = PlayerData::m_bagData.getBestFood();
  // Medicine is the fallback only when the bag has no food. If neither exists the id stays -1 and
  // the button is drawn without an icon.
  if (PlayerData::m_curQuickUseItem == -1) PlayerData::m_curQuickUseItem = PlayerData::m_bagData.getBestYaoCai();
  updateQuickUseView();
}

namespace {

// Folds the drop-down shut, or opens it when its height scale is `closedScale`.
void toggleDropDown(engine::GameObject* quick, engine::GameObject* mask, float closedScale) {
  engine::GameObject* select = hud_nodes::child(quick, "select");
  if (!select) return;
  if (engine::GameObject* arrow = hud_nodes::child(quick, "btnSpare")) {
    const engine::Vec2 s = arrow->transform().localScale();
    arrow->transform().setLocalScale({s.x, -s.y});
  }
  // Jumps a running animation to its end value before stopping it, so a quick second tap reads a
  // finished scale and not one halfway, which the exact comparison below would misjudge.
  engine::tween::complete(&select->transform());
  engine::tween::kill(&select->transform());
  const engine::Vec2 s = select->transform().localScale();
  if (s.y != closedScale) {
    show(mask, false);
    engine::tween::scale(&select->transform(), engine::Vec2{s.x, 0}, kCloseSeconds);
  } else {
    show(mask, true);
    engine::tween::scale(&select->transform(), engine::Vec2{s.x, 1}, kOpenSeconds);
  }
}

}  // namespace

// Refreshes the rows before the toggle, so the list opens with the bag's present items and counts.
void GameView::keySpread(engine::GameObject* trs) {
  updateQuickUseView();
  toggleDropDown(trs, m_quickUseMask.get(), 0);
}

void GameView::keySpreadQuickUsedSelect(engine::GameObject* trs) {
  AudioManager::playAudio("au_Click");
  toggleDropDown(trs, m_quickUseMask.get(), 0.25f);
}
