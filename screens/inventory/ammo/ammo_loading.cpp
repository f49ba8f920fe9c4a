/*
 * Moves shots between a store and the player's weapon slots. load and unload are built from the
 * same steps: check the slot, ask whether the loaded shots fit back, then take, give back and
 * write the slot. A slot's state is a pair in PlayerData, the ammunition's data id (-1 for none)
 * and its count, and both halves are written together. candidates and entriesOf prepare what a
 * chooser offers, and the chosen entry's data id and count are what load expects.
 */
#include "screens/inventory/ammo/ammo_loading.hpp"

#include <algorithm>

#include "framework/common/ammo_data.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/weapon_data.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"

namespace ammo {
namespace {

// How many of the data id the store would hand over at most: its first stack, which is the one
// a removal by data id takes from.
int firstStackCount(Store store, int dataId) {
  if (store == Store::Storehouse) return std::max(0, playerMaterialManager::getMaterialByMatrId(dataId));
  for (const auto& [idx, mb] : PlayerData::m_bagData.m_normalGoods)
    if (mb && mb->m_matIdx == dataId) return std::max(0, mb->m_num);
  return 0;
}

int take(Store store, int dataId, int num) {
  // Asking for 30 when the first stack holds 12 takes 12; the caller must load the returned
  // number, not the requested one. A num of zero or less takes nothing.
  const int taken = std::min(num, firstStackCount(store, dataId));
  if (taken <= 0) return 0;
  if (store == Store::Storehouse)
    playerMaterialManager::RemoveMaterialByDataIdx(dataId, taken);
  else
    PlayerData::m_bagData.removeMateriaByData(dataId, taken);
  return taken;
}

// The result of the add is not reported, so room in the bag has to be settled through
// roomForLoaded beforehand.
void giveBack(Store store, int dataId, int num) {
  if (store == Store::Storehouse)
    playerMaterialManager::AddMaterial(dataId, num);
  else
    PlayerData::m_bagData.addMaterial(dataId, num, nullptr);
}

void emptySlot(int slot) {
  PlayerData::m_curUsedBullet[static_cast<size_t>(slot)] = -1;
  PlayerData::setCurUsedBulletNum(slot, 0);
}

bool validSlot(int slot) { return slot >= 0 && slot < PlayerData::getWeaponCount(); }

// The loaded shots fit back into the store.
bool roomForLoaded(Store store, int slot) {
  if (store == Store::Storehouse || !isLoaded(slot)) return true;
  const int loaded = PlayerData::m_curUsedBullet[static_cast<size_t>(slot)];
  return PlayerData::m_bagData.CanFillNumOfMaterialDataId(loaded) >= PlayerData::getCurUsedBulletNum(slot);
}

// The slot is read for the give-back before emptySlot wipes it; the other order would hand back
// zero shots of id -1.
void returnLoaded(Store store, int slot) {
  if (!isLoaded(slot)) return;
  giveBack(store, PlayerData::m_curUsedBullet[static_cast<size_t>(slot)], PlayerData::getCurUsedBulletNum(slot));
  emptySlot(slot);
}

}  // namespace

bool loadsAmmunition(vorn::attack_type kind) {
  return kind == vorn::attack_typ_arrow || kind == vorn::attack_typ_bullet || kind == vorn::attack_typ_fish;
}

std::shared_ptr<Weapon> weaponIn(int slot) {
  if (!validSlot(slot)) return nullptr;
  const int id = PlayerData::getUsedWeapon(slot);
  // A negative id is an empty slot, and the cast gives null for an item that is no weapon.
  return id < 0 ? nullptr : std::dynamic_pointer_cast<Weapon>(playerMaterialManager::getMaterialById(id));
}

bool isLoaded(int slot) {
  // validSlot comes first because it guards the array index after it.
  return validSlot(slot) && PlayerData::m_curUsedBullet[static_cast<size_t>(slot)] != -1 &&
         PlayerData::getCurUsedBulletNum(slot) > 0;
}

std::vector<std::shared_ptr<Danyao>> candidates(Store store, int slot) {
  const std::shared_ptr<Weapon> weapon = weaponIn(slot);
  const auto record = weapon ? weapon->getMaterialData<vorn::Common::WeaponData>() : nullptr;
  if (!record) return {};
  if (store == Store::Storehouse) return playerMaterialManager::getAllBullets(record->m_atkType);
  return PlayerData::m_bagData.getAllBullets(record->m_atkType);
}

std::vector<Entry> entriesOf(const std::vector<std::shared_ptr<Danyao>>& stacks) {
  std::vector<Entry> out;
  for (const auto& stack : stacks) {
    const auto record = stack ? stack->getMaterialData<vorn::Common::AmmoData>() : nullptr;
    if (!record) continue;
    const int capacity = std::max(1, record->m_Capacity);  // a broken table must not loop forever
    // A stack of 70 with a capacity of 30 gives entries of 30, 30 and 10; a stack of zero gives
    // none.
    for (int left = stack->m_num; left > 0; left -= capacity) out.push_back(Entry{stack->m_matIdx, std::min(left, capacity)});
  }
  return out;
}

Outcome load(Store store, int slot, int dataId, int num) {
  if (!validSlot(slot)) return Outcome::NothingTaken;
  // The room for the loaded shots is asked before the chosen stack leaves the bag.
  if (!roomForLoaded(store, slot)) return Outcome::NoRoom;
  const int taken = take(store, dataId, num);
  if (taken <= 0) return Outcome::NothingTaken;
  // The old shots go back only once the new ones are in hand, so a failed take leaves the slot
  // untouched. With 10 loaded and 30 taken, the store changes by +10 - 30 and the slot by +20,
  // which keeps the sum.
  returnLoaded(store, slot);
  PlayerData::m_curUsedBullet[static_cast<size_t>(slot)] = dataId;
  PlayerData::setCurUsedBulletNum(slot, taken);
  return Outcome::Done;
}

Outcome unload(Store store, int slot) {
  if (!validSlot(slot)) return Outcome::Done;
  if (!roomForLoaded(store, slot)) return Outcome::NoRoom;
  returnLoaded(store, slot);
  return Outcome::Done;
}

}  // namespace ammo
