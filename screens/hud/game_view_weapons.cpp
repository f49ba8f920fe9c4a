// The HUD's weapon bar: three slots drawn from the player's weapon slots, and the switch.
#include <memory>
#include <string>

#include "combat/player/player_logic.hpp"
#include "engine/core/scene.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/weapon_data.hpp"
#include "framework/core/global.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/services/talking_data_sdk.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "player/weapon.hpp"
#include "screens/hud/game_view.hpp"
#include "screens/hud/hud_language.hpp"
#include "screens/hud/hud_nodes.hpp"
#include "story/tutorial/teach_npc.hpp"
#include "world/control/game_control.hpp"

using hud_nodes::show;

namespace {

constexpr const char* kSlotSprite = "ui/common/bag/bag_box_11";
constexpr const char* kUsedSlotSprite = "ui/common/bag/bag_box_0";
// Slots rest at nine tenths of their size, so the used slot, set to scale 1 in updateWeaponUI,
// stands out.
constexpr float kSlotScale = 0.9f;

// A negative id marks an empty slot. The cast also gives null when the material is missing or is
// no Weapon, so callers have one null case to test.
std::shared_ptr<Weapon> weaponInSlot(int slot) {
  const int id = PlayerData::getUsedWeapon(slot);
  return id < 0 ? nullptr : std::dynamic_pointer_cast<Weapon>(playerMaterialManager::getMaterialById(id));
}

bool loadsAmmunition(vorn::attack_type kind) {
  return kind == vorn::attack_typ_arrow || kind == vorn::attack_typ_bullet || kind == vorn::attack_typ_fish;
}

void setSprite(engine::GameObject* node, const std::string& sprite) {
  if (auto* image = hud_nodes::part<engine::ui::Image>(node)) image->setSprite(sprite);
}

// Puts the plain frame and the small scale back first, so a slot that was in use before loses its
// highlight. The used slot is marked again only after all slots are drawn.
void drawSlot(engine::GameObject* slot, int i) {
  setSprite(slot, kSlotSprite);
  slot->transform().setLocalScale({kSlotScale, kSlotScale});
  const std::shared_ptr<Weapon> weapon = weaponInSlot(i);
  const auto record = weapon ? weapon->getMaterialData<vorn::Common::WeaponData>() : nullptr;
  const bool held = weapon && record;
  // An empty slot hides all five parts. For a held weapon the bullet button is switched on here
  // too, and hidden again below if the weapon loads nothing.
  for (const char* part : {"wp_icon", "njdbg", "njd", "stars", "bulletbtn"}) show(hud_nodes::child(slot, part), held);
  if (!held) return;
  setSprite(hud_nodes::child(slot, "wp_icon"), record->m_icon);
  // The cast comes before the division, so a weapon at 45 of 60 fills 0.75 of the bar instead of a
  // whole-number 0. A full durability of 0 or less gives an empty bar and avoids dividing by zero.
  if (auto* fill = hud_nodes::part<engine::ui::Image>(slot, "njd"))
    fill->setFillAmount(record->Durability() > 0 ? static_cast<float>(weapon->getDurability()) / record->Durability() : 0);
  // With m_starNum 3, children 0, 1 and 2 are lit and later ones go dark.
  if (engine::GameObject* stars = hud_nodes::child(slot, "stars"))
    for (size_t k = 0; k < stars->childCount(); ++k) stars->child(k)->setActive(static_cast<int>(k) < record->m_starNum);
  engine::GameObject* bullet = hud_nodes::child(slot, "bulletbtn");
  if (!loadsAmmunition(record->m_atkType)) {
    show(bullet, false);
    return;
  }
  // An ammo id of -1 means no ammunition is chosen. Then, or with none loaded, the button itself
  // stays visible and only its icon and number are hidden.
  const int ammo = PlayerData::m_curUsedBullet[i];
  const int loaded = PlayerData::getCurUsedBulletNum(i);
  const bool shows = ammo != -1 && loaded != 0;
  engine::GameObject* icon = hud_nodes::child(bullet, "Image");
  engine::GameObject* count = hud_nodes::child(bullet, "Text");
  show(icon, shows);
  show(count, shows);
  if (!shows) return;
  if (auto record_ = vorn::Common::GameData::getMaterailDataById<vorn::Common::MaterialData>(ammo)) setSprite(icon, record_->m_icon);
  if (auto* text = hud_nodes::part<engine::ui::Text>(count)) text->setText(std::to_string(loaded));
}

}  // namespace

// The used slot is marked after the loop because drawSlot would otherwise undo its frame and
// scale. A negative used index, or one without a node, hides the mark.
void GameView::updateWeaponUI() {
  engine::GameObject* bar = canvasNode("Image_wpbg");
  if (!bar) return;
  for (int i = 0; i < PlayerData::getWeaponCount(); ++i)
    if (engine::GameObject* slot = hud_nodes::child(bar, "btnWp" + std::to_string(i))) drawSlot(slot, i);
  engine::GameObject* mark = hud_nodes::child(bar, "usedMark");
  const int used = PlayerData::m_curUsedWpIdx;
  engine::GameObject* usedSlot = used < 0 ? nullptr : hud_nodes::child(bar, "btnWp" + std::to_string(used));
  show(mark, usedSlot != nullptr);
  if (!usedSlot) return;
  // Only x follows the slot; the mark keeps its own height.
  if (mark) mark->transform().setLocalPosition({usedSlot->transform().localPosition().x, mark->transform().localPosition().y});
  usedSlot->transform().setLocalScale({1, 1});
  setSprite(usedSlot, kUsedSlotSprite);
}

// Pressing the used slot puts its weapon away and pressing another slot with a weapon takes that
// one. An empty slot changes neither the index nor the controls, but the steps at the end still
// run.
void GameView::keyChangeWP(int idx) {
  if (m_atkStick && m_atkStick->isTouched()) return;
  AudioManager::playAudio("au_Switch");
  const std::shared_ptr<Weapon> weapon = weaponInSlot(idx);
  // A worn-out weapon ends the switch here, before fishing is stopped or the used index changes.
  if (weapon && weapon->getDurability() <= 0) {
    showDefaultToast(hud_language::pick("Current equipment is damaged and unusable!", "当前武器已损坏，无法使用"));
    return;
  }
  GameControl* control = GameControl::s_InstanceExists() ? GameControl::s_Instance() : nullptr;
  if (control && control->isFishing()) control->stopFishing();
  engine::GameObject* stick = m_atkStick ? m_atkStick->gameObject() : nullptr;
  engine::GameObject* rod = m_fishingBtn ? m_fishingBtn->gameObject() : nullptr;
  if (idx == PlayerData::m_curUsedWpIdx) {
    PlayerData::setCurUsedWeaponPosIdx(-1);  // the weapon is put away
    show(stick, true);
    show(rod, false);
  } else if (weapon) {
    const auto record = weapon->getMaterialData<vorn::Common::WeaponData>();
    // A fishing weapon swaps the attack stick for the fishing button. A weapon without a record
    // counts as not fishing.
    const bool fishing = record && record->m_atkType == vorn::attack_typ_fish;
    show(stick, !fishing);
    show(rod, fishing);
    PlayerData::setCurUsedWeaponPosIdx(idx);
  }
  // Runs only while the attack lesson is open and its panel is up, so a switch outside that lesson
  // leaves the tutorial alone.
  if (!PlayerData::isTeachComplete(teachIdx_atk) && hasTeachPanel()) {
    if (teachNPC::s_InstanceExists()) teachNPC::s_Instance()->excuteAtkTeach();
    removeTeachPanel();
    showTeachTarget(vorn::Common::GameData::getMsgBykeyStr("key_teach_kill"));
    if (talkingDataSdk* sdk = talkingDataSdk::instance) sdk->onEvent("guid_bullet", "param,1");
  }
  if (control && control->m_playerControl) control->m_playerControl->setmoveASpeed();
  if (engine::GameObject* arrow = canvasNode("Image_wpbg/btnWp0/teach_tips")) engine::destroy(arrow);
}
