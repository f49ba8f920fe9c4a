/*
 * Keeps carried items in two maps keyed by instance id, normal and special, with m_usedSlots as a
 * running total for the normal ones alone. An add measures the room, cuts the request down to it,
 * then merges into a stack or makes new pieces; a removal shrinks the entry, gives back slots and
 * erases it at zero. Code that changes a normal entry's count must adjust m_usedSlots by the same
 * difference, because nothing here recounts it. Listeners are told only after the maps are up to
 * date.
 */
#include "player/bag_data.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "framework/common/ammo_data.hpp"
#include "framework/common/game_data.hpp"
#include "player/food.hpp"
#include "player/medicine.hpp"
#include "player/piece.hpp"
#include "player/player_broadcasts.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"

using namespace vorn::Common;

namespace {

// Null for an id the item table lacks. The table owns the record, so the pointer lasts only as
// long as the table keeps it.
const MaterialData* recordOf(int dataId) {
  const std::shared_ptr<MaterialData>* found = GameData::m_materialData.find(dataId);
  return found ? found->get() : nullptr;
}

// A table is meant to give every carried item a stack size of 1 or more; a broken one must not
// divide by zero.
int stackSize(const MaterialData& rec) { return std::max(1, rec.m_Capacity); }

int slotsFor(int count, int stack) { return count <= 0 ? 0 : (count + stack - 1) / stack; }

bool isSpecial(const MaterialData& rec) { return rec.m_type == vorn::material_type_teshu; }

bool eatable(const MaterialBase& mb) {
  return dynamic_cast<const Food*>(&mb) || mb.getType() == vorn::material_type_yaoji;
}

MaterialRef firstWithData(const BagData::Goods& goods, int dataId) {
  for (auto& [id, mb] : goods)
    if (mb->m_matIdx == dataId) return mb;
  return nullptr;
}

}  // namespace

MaterialRef BagData::firstNormal(int dataId) const { return firstWithData(m_normalGoods, dataId); }
MaterialRef BagData::firstSpecial(int dataId) const { return firstWithData(m_taskGoods, dataId); }

// An item without a table record counts as no slots, on restoring and removing alike, so the
// running total stays balanced.
int BagData::slotsOf(const MaterialBase& mb) const {
  if (piece::isPiece(mb)) return 1;
  const MaterialData* rec = recordOf(mb.m_matIdx);
  return rec ? slotsFor(mb.m_num, stackSize(*rec)) : 0;
}

int BagData::CanFillNumOfMaterialDataId(int matIdx) const {
  const MaterialData* rec = recordOf(matIdx);
  if (!rec) return 0;
  if (isSpecial(*rec)) return kUnlimitedRoom;
  // Restored goods or a lowered capacity can leave more slots used than exist; that counts as no
  // room.
  const int freeSlots = std::max(0, getEmptySlots());
  if (piece::isPieceRecord(*rec)) return freeSlots;
  const int c = stackSize(*rec);
  MaterialRef stack = firstNormal(matIdx);
  // Only a partly filled last slot adds to the free ones. With stack size 10, 23 carried and 2
  // free slots, r is 3 and the room is 2 * 10 + 7 = 27.
  const int r = stack ? stack->m_num % c : 0;
  return freeSlots * c + (r > 0 ? c - r : 0);
}

MaterialRef BagData::addMaterial(int matIdx, int num, const ItemAttr* attr, int* notAdded) {
  // Set before the early returns, so that a refused request reports its whole count as left over.
  if (notAdded) *notAdded = std::max(num, 0);
  if (num <= 0) return nullptr;
  const MaterialData* rec = recordOf(matIdx);
  if (!rec) {
    engine::log::error("cannot put item ", matIdx, " into the bag: not in the item table");
    return nullptr;
  }
  const int fits = std::min(num, CanFillNumOfMaterialDataId(matIdx));
  if (notAdded) *notAdded = num - fits;
  if (fits < num) engine::log::warning("the bag has room for ", fits, " of ", num, " x item ", matIdx);
  if (fits <= 0) return nullptr;

  MaterialRef entry = piece::isPieceRecord(*rec) ? addPieces(matIdx, fits, attr) : addToStack(matIdx, fits);
  const bool isFood = eatable(*entry);
  // Chosen before the news goes out: the HUD's quick-use button redraws when it hears of food.
  if (isFood && PlayerData::m_curQuickUseItem == -1) PlayerData::m_curQuickUseItem = matIdx;
  player_broadcasts::itemsChanged(isFood);
  player_broadcasts::taskChanged(-1);
  return entry;
}

// The count is at least 1 when addMaterial calls, so a piece comes back for it to dereference.
MaterialRef BagData::addPieces(int matIdx, int count, const ItemAttr* attr) {
  MaterialRef made;
  for (int i = 0; i < count; ++i) {
    made = playerMaterialManager::createMaterial(matIdx);
    made->m_num = 1;
    if (ItemAttr* wear = piece::attr(*made); wear && attr) *wear = *attr;
    m_normalGoods.set(made->m_idx, made);
    m_usedSlots += 1;
  }
  return made;
}

// Relies on addMaterial having found the record and cut the count to the room; neither is checked
// again here.
MaterialRef BagData::addToStack(int matIdx, int count) {
  const MaterialData& rec = *recordOf(matIdx);
  const int c = stackSize(rec);
  if (MaterialRef stack = firstNormal(matIdx)) {
    const int before = slotsFor(stack->m_num, c);
    stack->m_num += count;
    // Only the change in rounded-up slots is charged: at stack size 10, going from 8 to 13 adds 2
    // - 1 = 1 slot, and going from 3 to 8 adds none.
    m_usedSlots += slotsFor(stack->m_num, c) - before;
    return stack;
  }
  if (MaterialRef special = firstSpecial(matIdx)) {
    special->m_num += count;
    return special;
  }
  MaterialRef made = playerMaterialManager::createMaterial(matIdx);
  made->m_num = count;
  if (isSpecial(rec)) {
    m_taskGoods.set(made->m_idx, made);
  } else {
    m_normalGoods.set(made->m_idx, made);
    m_usedSlots += slotsFor(count, c);
  }
  return made;
}

MaterialRef BagData::AddMaterialFromStoreHouse(const MaterialRef& mbsrc, int num) {
  if (!mbsrc) return nullptr;
  // Never more than the storehouse holds: the rest would be made out of nothing.
  const int n = std::min({num, CanFillNumOfMaterialDataId(mbsrc->m_matIdx), mbsrc->m_num});
  if (n <= 0) return nullptr;
  // n already respects the bag's room, so addMaterial takes all of it and the same n can come off
  // the source afterwards. A piece's wear goes along.
  MaterialRef added = addMaterial(mbsrc->m_matIdx, n, piece::attr(*mbsrc));
  if (!added) return nullptr;
  mbsrc->m_num -= n;
  if (mbsrc->m_num <= 0) playerMaterialManager::RemoveMaterial(mbsrc);
  return added;
}

// A data id finds normal goods only, while an instance id is tried in both maps. Asking for more
// than is there empties the entry without telling the caller. The returned reference keeps an
// erased entry alive, with m_num at 0.
MaterialRef BagData::removeMaterial(int idx, int num, bool isMaterdataIdx) {
  MaterialRef entry;
  bool normal = true;
  if (isMaterdataIdx) {
    entry = firstNormal(idx);
  } else if (const MaterialRef* found = m_normalGoods.find(idx)) {
    entry = *found;
  } else if (const MaterialRef* special = m_taskGoods.find(idx)) {
    entry = *special;
    normal = false;
  }
  // Taking away nothing, or a negative count, would add items.
  if (!entry || num <= 0) return nullptr;

  if (normal) {
    const int before = slotsOf(*entry);
    entry->m_num -= num;
    if (entry->m_num <= 0) entry->m_num = 0;
    // slotsOf gives 1 for a piece even at count 0, so the difference would free nothing; a piece
    // gives back its slot outright.
    m_usedSlots -= piece::isPiece(*entry) ? 1 : before - slotsOf(*entry);
  } else {
    entry->m_num -= num;
  }
  if (entry->m_num <= 0) {
    entry->m_num = 0;
    (normal ? m_normalGoods : m_taskGoods).erase(entry->m_idx);
    // The quick-use item is chosen again whenever a food or medicine stack runs out.
    if (dynamic_cast<Food*>(entry.get()))
      chooseQuickUseAfterRunningOut(true);
    else if (entry->getType() == vorn::material_type_yaoji)
      chooseQuickUseAfterRunningOut(false);
  }
  player_broadcasts::taskChanged(-1);
  return entry;
}

// Runs after the erase, so the stack that ran out cannot be picked again. The other kind is tried
// second, and -1 stays when neither is carried.
void BagData::chooseQuickUseAfterRunningOut(bool foodFirst) const {
  int pick = foodFirst ? getBestFood() : getBestYaoCai();
  if (pick == -1) pick = foodFirst ? getBestYaoCai() : getBestFood();
  PlayerData::m_curQuickUseItem = pick;
  player_broadcasts::itemsChanged(true);
}

void BagData::removeMateriaByData(int dataIdx, int num) {
  const MaterialData* rec = recordOf(dataIdx);
  // removeMaterial looks up data ids among normal goods only, so special goods are resolved to an
  // instance id here first.
  MaterialRef entry = rec && isSpecial(*rec) ? firstSpecial(dataIdx) : firstNormal(dataIdx);
  if (!entry) return;
  removeMaterial(entry->m_idx, num, false);
  player_broadcasts::taskChanged(-1);
}

MaterialRef BagData::getMaterialById(int idx) const {
  if (const MaterialRef* found = m_normalGoods.find(idx)) return *found;
  const MaterialRef* special = m_taskGoods.find(idx);
  return special ? *special : nullptr;
}

bool BagData::Contains(int matIdx) const { return firstNormal(matIdx) || firstSpecial(matIdx); }

int BagData::numOfMaterial(int matIdx) const {
  int total = 0;
  for (const Goods* goods : {&m_normalGoods, &m_taskGoods})
    for (auto& [id, mb] : *goods)
      if (mb->m_matIdx == matIdx) total += mb->m_num;
  return total;
}

std::vector<std::shared_ptr<Danyao>> BagData::getAllBullets(vorn::attack_type at) const {
  std::vector<std::shared_ptr<Danyao>> out;
  for (auto& [id, mb] : m_normalGoods) {
    auto ammo = std::dynamic_pointer_cast<Danyao>(mb);
    if (!ammo) continue;
    auto rec = ammo->getMaterialData<AmmoData>();
    if (rec && rec->m_atkType == at) out.push_back(ammo);
  }
  return out;
}

std::vector<MaterialRef> BagData::sortedBest(int kind) const {
  std::vector<MaterialRef> list;
  for (auto& [id, mb] : m_normalGoods)
    if (mb->getType() == kind) list.push_back(mb);
  auto better = kind == vorn::material_type_shiwu ? &Food::restoresMore : &Medicine::restoresMore;
  // The stable sort leaves equally good items in carried order.
  std::stable_sort(list.begin(), list.end(), [better](const MaterialRef& a, const MaterialRef& b) { return better(*a, *b); });
  return list;
}

namespace {

int firstId(const std::vector<MaterialRef>& list) { return list.empty() ? -1 : list.front()->m_matIdx; }

// Works on its own copy of the list. The current quick-use item is left out and unused places hold
// -1: with item 7 in quick use, 7, 4, 9 becomes 4, 9, -1, -1, -1.
std::array<int, 5> bestFive(std::vector<MaterialRef> list) {
  std::array<int, 5> out;
  out.fill(-1);
  auto quick = std::find_if(list.begin(), list.end(), [](const MaterialRef& mb) { return mb->m_matIdx == PlayerData::m_curQuickUseItem; });
  if (quick != list.end()) list.erase(quick);
  for (size_t i = 0; i < out.size() && i < list.size(); ++i) out[i] = list[i]->m_matIdx;
  return out;
}

}  // namespace

int BagData::getBestFood() const { return firstId(sortedBest(vorn::material_type_shiwu)); }
int BagData::getBestYaoCai() const { return firstId(sortedBest(vorn::material_type_yaoji)); }
std::array<int, 5> BagData::getBestThreeFood() const { return bestFive(sortedBest(vorn::material_type_shiwu)); }
std::array<int, 5> BagData::getBestThreeHerb() const { return bestFive(sortedBest(vorn::material_type_yaoji)); }

void BagData::clear() {
  m_normalGoods.clear();
  m_taskGoods.clear();
  m_usedSlots = 0;
}

// Checks neither the room nor whether the id is already held, so each entry must be restored once,
// into a cleared bag.
void BagData::restoreNormal(const MaterialRef& mb) {
  m_normalGoods.set(mb->m_idx, mb);
  m_usedSlots += slotsOf(*mb);
}

void BagData::restoreTaskGoods(const MaterialRef& mb) { m_taskGoods.set(mb->m_idx, mb); }
