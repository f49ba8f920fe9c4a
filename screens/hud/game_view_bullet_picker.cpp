// The HUD's ammunition picker over a ranged weapon's slot of the weapon bar: one row per
// magazine of matching ammunition (from the storehouse at home, the bag elsewhere) and, for a
// loaded slot, an unload row. It loads by the rules the bag and the storehouse choose by.
#include <string>

#include "engine/core/transform.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/weapon_data.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/ui/guide_overlay.hpp"
#include "player/player_data.hpp"
#include "player/world_links.hpp"
#include "screens/hud/game_view.hpp"
#include "screens/hud/hud_nodes.hpp"
#include "screens/inventory/ammo/ammo_chooser.hpp"
#include "screens/inventory/ammo/ammo_loading.hpp"
#include "story/tutorial/teach_npc.hpp"

using hud_nodes::show;

namespace {

// Horizontal distance between neighbouring weapon slots, used to place the list over the slot
// tapped.
constexpr float kSlotSpacing = 105;
constexpr float kEmptyHeight = 180;
constexpr float kTeachMaskDelay = 0.1f;

// Asked afresh on listing, loading and unloading, so each uses the store that belongs to where the
// player is at that moment.
ammo::Store storeHere() { return world_links::isInHome() ? ammo::Store::Storehouse : ammo::Store::Bag; }

// True only while the attack lesson is unfinished and a lesson overlay is on screen.
bool atkLessonShown(GameView& hud) { return !PlayerData::isTeachComplete(teachIdx_atk) && hud.hasTeachPanel(); }

}  // namespace

// Opens the list over the tapped slot, fills it, and during the attack lesson moves the pointer to
// its first row.
void GameView::keyChangeBullet(int idx) {
  AudioManager::playAudio("au_Click");
  engine::GameObject* panel = m_selectedBulletPanel.get();
  if (!panel) return;
  show(panel, true);
  if (engine::GameObject* view = ammo_chooser::scrollView(panel)) {
    const engine::Vec2 at = view->transform().localPosition();
    // Slot 1 is the zero position: slots 0, 1 and 2 give x = -105, 0 and 105. The height is kept.
    view->transform().setLocalPosition({kSlotSpacing * static_cast<float>(idx) - kSlotSpacing, at.y});
  }
  const std::shared_ptr<Weapon> weapon = ammo::weaponIn(idx);
  const auto record = weapon ? weapon->getMaterialData<vorn::Common::WeaponData>() : nullptr;
  const int weaponStars = record ? record->m_starNum : 0;
  const auto stacks = ammo::candidates(storeHere(), idx);
  ammo_chooser::Rows rows;
  rows.entryTemplate = m_bulletSelectedItem;
  // Each row shows the weapon's stars, not the ammunition's own; an empty slot or missing record
  // gives 0.
  rows.starsOf = [weaponStars](const ammo::Entry&) { return weaponStars; };
  rows.choose = [this, idx](const ammo::Entry& e) { keyEquipBullet(idx, e.dataId, e.count); };
  if (ammo::isLoaded(idx)) rows.unload = [this, idx] { keyPutOffBullet(idx); };
  ammo_chooser::fill(panel, stacks, rows);
  engine::GameObject* content = ammo_chooser::content(panel);
  // Applied after filling, and only to an empty list; otherwise the height is left as it is.
  if (auto* rect = engine::ui::rectOf(content); rect && stacks.empty()) rect->setSizeDelta({rect->sizeDelta().x, kEmptyHeight});
  if (!atkLessonShown(*this) || !content) return;
  // The attack lesson points at the first row.
  engine::GameObject* first = nullptr;
  // Inactive children are passed over so the pointer cannot land on a hidden row.
  for (size_t i = 0; i < content->childCount() && !first; ++i)
    if (content->child(i)->activeSelf()) first = content->child(i);
  auto* guide = mTeachPanel ? mTeachPanel->gameObject()->getComponent<GuideOverlay>() : nullptr;
  if (!guide || !first) return;
  guide->setTargetObject(first, canvasRect(), true, false);
  show(hud_nodes::child(mTeachPanel->gameObject(), "txtPanel"), false);
  // This name is not among those bound in awake, so it must be bound before the delayed call.
  bindMethod("updateTeachMask", [this] { updateTeachMask(); });
  invoke("updateTeachMask", kTeachMaskDelay);
}

// The panel closes even if loading fails. With no room, a toast appears and both the redraw and
// the lesson step are skipped, so the lesson stays open for another try.
void GameView::keyEquipBullet(int wpidx, int mbId, int num) {
  AudioManager::playAudio("au_Click");
  show(m_selectedBulletPanel.get(), false);
  if (ammo::load(storeHere(), wpidx, mbId, num) == ammo::Outcome::NoRoom)
    return showDefaultToast(vorn::Common::GameData::getMsgByKey(TextKey::key_bagisfull));
  updatePlayerAttribute();
  if (!atkLessonShown(*this)) return;
  // The lesson advances before its overlay is removed.
  if (teachNPC::s_InstanceExists()) teachNPC::s_Instance()->excuteAtkTeach();
  removeTeachPanel();
}

// Mirrors keyEquipBullet, including the early return when the store has no room, but has no lesson
// step.
void GameView::keyPutOffBullet(int idx) {
  AudioManager::playAudio("au_Click");
  show(m_selectedBulletPanel.get(), false);
  if (ammo::unload(storeHere(), idx) == ammo::Outcome::NoRoom)
    return showDefaultToast(vorn::Common::GameData::getMsgByKey(TextKey::key_bagisfull));
  updatePlayerAttribute();
}

// Closes the list without touching the slot's ammunition.
void GameView::keyDisBulletSelectPanel() {
  AudioManager::playAudio("au_Click");
  show(m_selectedBulletPanel.get(), false);
}
