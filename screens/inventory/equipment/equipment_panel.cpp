/*
 * Fills the character header and the equipment panel from the player's or a companion's current
 * figures. drawPlayer() and drawCompanion() write the header, hand the defences and resistances
 * back to the caller, and then send each equipment slot through drawSlot(). That helper looks the
 * piece up by instance id, rebinds the slot's button and returns the piece, or null for an empty
 * slot; drawPlayer() goes on to drawAmmunition() only when a weapon came back. Nothing is cached
 * here, so the panel must be drawn again after a change.
 */
#include "screens/inventory/equipment/equipment_panel.hpp"

#include <string>

#include "combat/teammates/teammate_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/common/culture.hpp"
#include "framework/common/equip_data.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/weapon_data.hpp"
#include "framework/core/global.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "screens/hud/hud_nodes.hpp"
#include "screens/inventory/ammo/ammo_loading.hpp"
#include "screens/inventory/item_record.hpp"
#include "screens/inventory/repair/repair_rules.hpp"

using hud_nodes::child;
using hud_nodes::part;
using hud_nodes::show;
using vorn::Common::culture::formatFloat;

namespace equipment_panel {
namespace {

// Indexed by row, as are the two tables below: rows 0 to 2 are defences and 3 to 5 resistances.
// The three tables must keep the same order, or a label ends up beside another row's number.
constexpr const char* kChineseLabels[] = {"普通:", "轻甲:", "重甲:", "毒抗:", "火抗:", "电抗:"};
constexpr const char* kEnglishLabels[] = {"normal:", "Light :", "Heavy :", "P RES :", "F RES :", "E RES :"};
constexpr const char* kPlayerFigures[] = {"def_nor", "def_qing", "def_zhong", "def_du", "def_huo", "def_dian"};

// A missing node or one without a text is passed over, so a layout may leave out figures.
void write(engine::GameObject* parent, std::string_view path, const std::string& text) {
  if (auto* label = part<engine::ui::Text>(parent, path)) label->setText(text);
}

void fill(engine::GameObject* parent, std::string_view path, float fraction) {
  if (auto* image = part<engine::ui::Image>(parent, path)) image->setFillAmount(fraction);
}

// A whole of 0 or less gives an empty bar instead of a division by zero; 30 of 120 gives 0.25.
float fraction(float part_, float whole) { return whole > 0 ? part_ / whole : 0; }

// The slot's button loses its earlier press listeners; a filled slot gets the detail panel.
void bindSlot(engine::GameObject* slot, const MaterialRef& piece, const Press& press) {
  auto* button = part<engine::ui::Button>(slot);
  if (!button) return;
  // Slots are redrawn in place, so without this a press would also open the pieces shown earlier.
  // An empty slot, or a call without a press handler, leaves the button with no action.
  button->onClick.removeAllListeners();
  if (piece && press) button->onClick.addListener([press, piece] { press(piece); });
}

// Icon, durability bar and stars of a worn piece; its name stays hidden.
void drawPiece(engine::GameObject* slot, const MaterialBase& piece) {
  const auto record = item_record::find<vorn::Common::MaterialData>(piece.m_matIdx);
  const std::optional<repair::Wear> wear = repair::wearOf(&piece);
  // An empty slot hides these nodes, so they are switched back on when a piece fills it. The
  // ammunition box is left to drawAmmunition().
  for (const char* node : {"icon", "njd", "njdbg", "stars"}) show(child(slot, node), true);
  show(child(slot, "name"), false);
  if (!record) return;
  if (auto* icon = part<engine::ui::Image>(slot, "icon")) icon->setSprite(record->m_icon);
  if (wear) fill(slot, "njd", fraction(static_cast<float>(wear->current), static_cast<float>(wear->full)));
  // With a star count of 3, children 0 to 2 are shown and the others hidden.
  if (engine::GameObject* stars = child(slot, "stars"))
    for (size_t k = 0; k < stars->childCount(); ++k) stars->child(k)->setActive(static_cast<int>(k) < record->m_starNum);
}

// A slot of the panel showing the instance with that id, or empty for an id below 0 (or one
// the storehouse no longer has). emptyMark is the empty slot's picture ("wpBg" or "Image").
MaterialRef drawSlot(engine::GameObject* slot, int instanceId, const char* emptyMark, const Press& press) {
  // The null return also tells drawPlayer() to skip the ammunition of a slot that the layout
  // lacks.
  if (!slot) return nullptr;
  MaterialRef piece = instanceId < 0 ? nullptr : playerMaterialManager::getMaterialById(instanceId);
  bindSlot(slot, piece, press);
  // Exactly one side is visible: the empty picture without a piece, the piece's own nodes with
  // one.
  show(child(slot, emptyMark), !piece);
  if (!piece) {
    // The ammunition box is hidden here as well, because drawAmmunition() does not run for an
    // empty slot and would leave the last weapon's box on show.
    for (const char* node : {"name", "icon", "njd", "njdbg", "stars", "bulletbg"}) show(child(slot, node), false);
    return nullptr;
  }
  drawPiece(slot, *piece);
  return piece;
}

// The weapon's ammunition box: shown for a ranged weapon, with the loaded ammunition's icon and
// count when something is loaded.
void drawAmmunition(engine::GameObject* slot, const MaterialBase& weapon, int i) {
  engine::GameObject* box = child(slot, "bulletbg");
  const auto record = weapon.getMaterialData<vorn::Common::WeaponData>();
  const bool ranged = record && ammo::loadsAmmunition(record->m_atkType);
  show(box, ranged);
  if (!ranged) return;
  // Loaded ammunition is kept by weapon slot, not by weapon, so i must be the index of the slot
  // being drawn. A value below 0 means nothing is loaded: the box stays, but its icon and count
  // are hidden.
  const int loaded = PlayerData::m_curUsedBullet[static_cast<size_t>(i)];
  show(child(box, "bullet"), loaded >= 0);
  show(child(box, "Text"), loaded >= 0);
  if (loaded < 0) return;
  if (auto ammo = item_record::find<vorn::Common::MaterialData>(loaded))
    if (auto* icon = part<engine::ui::Image>(box, "bullet")) icon->setSprite(ammo->m_icon);
  write(box, "Text", std::to_string(PlayerData::getCurUsedBulletNum(i)));
}

}  // namespace

// The row must be 0 to 5; it is not checked. Languages other than the one tested here get the
// English labels.
const char* defenceLabel(int row) {
  const bool chinese = vorn::Global::m_curLanguage == vorn::res_Location_ch;
  return (chinese ? kChineseLabels : kEnglishLabels)[row];
}

void drawPlayer(engine::GameObject* head, engine::GameObject* equipRoot, const Press& press, std::array<float, 3>& def,
                std::array<float, 3>& def_kang) {
  write(head, "txt_hp", formatFloat(PlayerData::m_curHp) + "/" + formatFloat(PlayerData::m_Hp));
  write(head, "txt_power", formatFloat(PlayerData::m_curPower) + "/" + formatFloat(PlayerData::m_power));
  fill(head, "hp_p", fraction(PlayerData::m_curHp, PlayerData::m_Hp));
  fill(head, "power_p", fraction(PlayerData::m_curPower, PlayerData::m_power));
  // The two arrays are filled before the test of equipRoot, so a caller that passes no panel still
  // receives the figures.
  def_kang = PlayerData::getEleDefence();
  def = PlayerData::getDefences();
  if (!equipRoot) return;
  if (engine::GameObject* att = child(equipRoot, "att"); att && att->childCount() > 0)
    if (auto* text = att->child(0)->getComponent<engine::ui::Text>())
      text->setText(std::to_string(PlayerData::getCurMinAttack()) + "~" + std::to_string(PlayerData::getCurMaxAttack()));
  for (int row = 0; row < 6; ++row) {
    // Rows 3 to 5 read def_kang at 0 to 2. Resistances are fractions and are shown times 100, so
    // 0.25 reads as 25, while defences are shown unchanged.
    const float value = row < 3 ? def[static_cast<size_t>(row)] : def_kang[static_cast<size_t>(row - 3)] * 100;
    write(equipRoot, kPlayerFigures[row], std::string(defenceLabel(row)) + formatFloat(value));
  }
  for (int i = 0; i < 5; ++i) drawSlot(child(equipRoot, "equip_" + std::to_string(i)), PlayerData::getUsedEquip(i), "wpBg", press);
  for (int i = 0; i < PlayerData::getWeaponCount(); ++i) {
    engine::GameObject* slot = child(equipRoot, "wp" + std::to_string(i));
    // The slot index goes along with the weapon because drawAmmunition() finds the loaded
    // ammunition by it.
    if (MaterialRef weapon = drawSlot(slot, PlayerData::getUsedWeapon(i), "wpBg", press)) drawAmmunition(slot, *weapon, i);
  }
}

void drawCompanion(engine::GameObject* head, engine::GameObject* teamRoot, TeammateData& companion, const Press& press,
                   std::array<float, 3>& def, std::array<float, 3>& def_kang) {
  // Both values are read once, so the bar and the text beneath it show the same number.
  const int hp = companion.getCurHp(), power = companion.getCurPower();
  fill(head, "hp_p", fraction(static_cast<float>(hp), static_cast<float>(companion.m_baseHp)));
  fill(head, "power_p", fraction(static_cast<float>(power), static_cast<float>(companion.m_basePower)));
  write(head, "txt_hp", std::to_string(hp) + "/" + std::to_string(companion.m_baseHp));
  write(head, "txt_power", std::to_string(power) + "/" + std::to_string(companion.m_basePower));
  def_kang = companion.getCurEleDef();
  def = companion.getCurrDef();
  if (!teamRoot) return;
  write(teamRoot, "txt_atk/atk", "：" + std::to_string(companion.getCurrAtk()));
  // Resistances read in hundredths and defences as they are, the same as the player's panel.
  const char* resistances[] = {"txt_kang/txt_du/du", "txt_kang/txt_huo/huo", "txt_kang/txt_dian/dian"};
  // Entry i here is written beside entry i of the resistances, but the two are different figures.
  // Only the last part of a path tells which defence it holds; the middle parts repeat the names
  // used for resistances.
  const char* defences[] = {"txt_def/txt_du/pu", "txt_def/txt_huo/qing", "txt_def/txt_dian/zhong"};
  for (size_t i = 0; i < 3; ++i) {
    write(teamRoot, resistances[i], "  ：" + formatFloat(def_kang[i] * 100));
    write(teamRoot, defences[i], "  ：" + formatFloat(def[i]));
  }
  for (int i = 0; i < 5; ++i)
    drawSlot(child(teamRoot, "equip_" + std::to_string(i)), companion.getCurUsedEquipIdx(i), "Image", press);
  engine::GameObject* weaponSlot = child(teamRoot, "wp");
  drawSlot(weaponSlot, companion.getCurUsedWeaponIdx(), "Image", press);
  // drawSlot() hides the ammunition box only for an empty slot, so it is hidden here for a filled
  // one too: this form shows no ammunition.
  show(child(weaponSlot, "bulletbg"), false);
}

}  // namespace equipment_panel
