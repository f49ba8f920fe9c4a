// The weapon, ammunition and armour slots of the player record and the figures combat reads.
#include "engine/core/log.hpp"
#include "framework/common/equip_data.hpp"
#include "framework/common/weapon_data.hpp"
#include "player/player_broadcasts.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"

namespace {

// The attack range used when there is no battle weapon or its record cannot be found.
constexpr int kBareHandedMinAttack = 10;
constexpr int kBareHandedMaxAttack = 15;

// The array is passed just so that N can be deduced from it; its contents are not read.
template <size_t N>
bool inRange(const std::array<int, N>&, int idx, const char* what) {
  if (idx >= 0 && static_cast<size_t>(idx) < N) return true;
  engine::log::error("no ", what, " slot ", idx);
  return false;
}

// Gives null for a negative id, an id the storehouse does not have, and an item of another class,
// so callers need one test for all three.
template <class T>
std::shared_ptr<T> stored(int instanceId) {
  return instanceId < 0 ? nullptr : std::dynamic_pointer_cast<T>(playerMaterialManager::getMaterialById(instanceId));
}

// Sums a figure of every worn armour piece that still has durability. A slot naming a piece
// the storehouse no longer has is emptied on the way.
template <class Figure>
std::array<float, 3> armourTotals(Figure figure) {
  std::array<float, 3> totals{0, 0, 0};
  // Taken by reference, so that writing -1 below empties the slot in the record itself.
  for (int& slot : PlayerData::m_curUsedEquip) {
    auto piece = stored<Equip>(slot);
    // Asks for the item again without a class, because piece is also null for an item that is not
    // an Equip. Such a slot keeps its id and merely adds nothing.
    if (slot >= 0 && !playerMaterialManager::getMaterialById(slot)) slot = -1;
    if (slot == -1 || !piece || piece->getDurability() <= 0) continue;
    auto rec = piece->getMaterialData<vorn::Common::EquipData>();
    if (!rec) continue;
    for (int i = 0; i < 3; ++i) {
      const float v = figure(*rec, i);
      // Zero and negative figures are left out: pieces giving 5, 0, 2 and 3, 1, -4 total 8, 1, 2.
      if (v > 0) totals[static_cast<size_t>(i)] += v;
    }
  }
  return totals;
}

std::shared_ptr<vorn::Common::WeaponData> battleWeaponRecord() {
  auto weapon = PlayerData::getCurBattleWeapon();
  return weapon ? weapon->getMaterialData<vorn::Common::WeaponData>() : nullptr;
}

}  // namespace

// Any negative v is stored as -1, the mark of an empty slot. Passing false for isUpdateUI leaves
// the announcement to the caller.
void PlayerData::setUsedWeapon(int idx, int v, bool isUpdateUI) {
  if (!inRange(m_curUsedWp, idx, "weapon")) return;
  m_curUsedWp[static_cast<size_t>(idx)] = v < 0 ? -1 : v;
  if (isUpdateUI) player_broadcasts::playerDataChanged(player_broadcasts::kSlotChanged);
}

// The order matters. m_isUsed is set first because AddMaterial copies the wear as it stands; the
// copy keeps the weapon's id, so the slot can already find it in the storehouse when the bag gives
// its instance up.
void PlayerData::wearWeaponFromBag(int idx, const MaterialRef& weapon, bool isUpdateUI) {
  if (!weapon || !inRange(m_curUsedWp, idx, "weapon")) return;
  if (ItemAttr* wear = weapon->wear()) wear->m_isUsed = true;
  playerMaterialManager::AddMaterial(weapon);
  setUsedWeapon(idx, weapon->m_idx, isUpdateUI);
  m_bagData.removeMaterial(weapon->m_idx, 1, false);
}

// -1 is tested ahead of inRange so that asking with no weapon selected is not logged as an error.
int PlayerData::getUsedWeapon(int idx) {
  if (idx == -1 || !inRange(m_curUsedWp, idx, "weapon")) return -1;
  return m_curUsedWp[static_cast<size_t>(idx)];
}

// -1 is accepted and means no slot is selected; other values outside the slots are ignored without
// a broadcast.
void PlayerData::setCurUsedWeaponPosIdx(int idx) {
  if (idx < -1 || idx >= getWeaponCount()) return;
  m_curUsedWpIdx = idx;
  player_broadcasts::playerDataChanged(player_broadcasts::kSlotChanged);
}

std::shared_ptr<Weapon> PlayerData::getCurBattleWeapon() { return stored<Weapon>(getCurBattleWeaponIdx()); }

void PlayerData::setCurUsedBulletNum(int idx, int n) {
  if (inRange(m_curUsedBulletNum, idx, "ammunition")) m_curUsedBulletNum[static_cast<size_t>(idx)] = n;
}

int PlayerData::getCurUsedBulletNum(int idx) {
  return inRange(m_curUsedBulletNum, idx, "ammunition") ? m_curUsedBulletNum[static_cast<size_t>(idx)] : 0;
}

void PlayerData::setUsedEquip(int idx, int v) {
  if (!inRange(m_curUsedEquip, idx, "armour")) return;
  m_curUsedEquip[static_cast<size_t>(idx)] = v;
  player_broadcasts::playerDataChanged(player_broadcasts::kSlotChanged);
}

int PlayerData::getUsedEquip(int idx) {
  return inRange(m_curUsedEquip, idx, "armour") ? m_curUsedEquip[static_cast<size_t>(idx)] : -1;
}

std::shared_ptr<Equip> PlayerData::getCurUsedEquip(int idx) { return stored<Equip>(getUsedEquip(idx)); }

int PlayerData::getCurMinAttack() {
  auto rec = battleWeaponRecord();
  return rec ? rec->m_minAtk : kBareHandedMinAttack;
}

int PlayerData::getCurMaxAttack() {
  auto rec = battleWeaponRecord();
  return rec ? rec->m_maxAtk : kBareHandedMaxAttack;
}

std::array<float, 3> PlayerData::getDefences() {
  return armourTotals([](const vorn::Common::EquipData& rec, int type) { return static_cast<float>(rec.getDefense(type)); });
}

std::array<float, 3> PlayerData::getEleDefence() {
  return armourTotals([](const vorn::Common::EquipData& rec, int element) { return rec.getKangxingDef(element); });
}
