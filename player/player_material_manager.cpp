/*
 * Keeps the storehouse, a map from instance id to item inside a single object created on demand,
 * and builds crafting on top of it. Pieces are stored one by one, with their own id and wear,
 * while adding other goods fills one stack per data id. New items come from createMaterial, which
 * draws the next id, and are filed by stock under the id they then carry. CompositeMaterial does
 * not test whether the ingredients suffice, so callers have to ask CanCompositeMaterial first.
 */
#include "player/player_material_manager.hpp"

#include "engine/core/log.hpp"
#include "framework/common/ammo_data.hpp"
#include "player/instance_kind.hpp"
#include "player/piece.hpp"
#include "player/player_broadcasts.hpp"
#include "player/player_data.hpp"
#include "player/recipe.hpp"

using namespace vorn::Common;

playerMaterialManager& playerMaterialManager::Intance() {
  if (!s_Instance) s_Instance = std::make_unique<playerMaterialManager>();
  return *s_Instance;
}

// Drops the items together with the id counter; the next Intance() call starts afresh. clearAll
// empties the map but lets the ids count on.
void playerMaterialManager::reset() { s_Instance.reset(); }

void playerMaterialManager::clearAll() { Intance().m_allMaterials.clear(); }

MaterialRef playerMaterialManager::getMaterialById(int idx) {
  const MaterialRef* found = Intance().m_allMaterials.find(idx);
  return found ? *found : nullptr;
}

// Returns the first match in the map's order, which for pieces is just one of possibly several
// instances.
MaterialRef playerMaterialManager::firstOfData(int dataId) {
  for (auto& [id, mb] : Intance().m_allMaterials)
    if (mb->m_matIdx == dataId) return mb;
  return nullptr;
}

bool playerMaterialManager::getMaterialByDataID(int dataid) { return firstOfData(dataid) != nullptr; }

// Gives the count of the first instance, or -1 if there is none. For three pieces of one data id
// it gives 1, where getMaterialNumByMaterialDataIdx gives 3.
int playerMaterialManager::getMaterialByMatrId(int dataidx) {
  MaterialRef mb = firstOfData(dataidx);
  return mb ? mb->m_num : -1;
}

int playerMaterialManager::getMaterialNumByMaterialDataIdx(int materialDatIdx) {
  if (!GameData::m_materialData.contains(materialDatIdx)) return 0;
  int total = 0;
  for (auto& [id, mb] : Intance().m_allMaterials)
    if (mb->m_matIdx == materialDatIdx) total += mb->m_num;
  return total;
}

std::vector<std::shared_ptr<Danyao>> playerMaterialManager::getAllBullets(vorn::attack_type at) {
  std::vector<std::shared_ptr<Danyao>> out;
  for (auto& [id, mb] : Intance().m_allMaterials) {
    auto ammo = std::dynamic_pointer_cast<Danyao>(mb);
    if (!ammo) continue;
    auto rec = ammo->getMaterialData<AmmoData>();
    if (rec && rec->m_atkType == at) out.push_back(ammo);
  }
  return out;
}

MaterialRef playerMaterialManager::instanceFor(int materialDatIdx) {
  const std::optional<InstanceKind> kind = InstanceKind::of(materialDatIdx);
  return kind ? kind->make() : nullptr;
}

// The item is not in the storehouse yet and its count is 0; the caller sets the count and then
// calls stock.
MaterialRef playerMaterialManager::createMaterial(int materialDatIdx) {
  MaterialRef made = instanceFor(materialDatIdx);
  if (!made) return nullptr;
  made->m_idx = Intance().m_maxIdx++;
  made->m_num = 0;
  return made;
}

void playerMaterialManager::stock(const MaterialRef& mb) { Intance().m_allMaterials.set(mb->m_idx, mb); }

// mb itself is not stored: a piece is copied and any other item adds its count to a stack, so the
// caller's instance stays separate.
void playerMaterialManager::AddMaterial(const MaterialRef& mb) {
  if (!mb) return;
  if (const ItemAttr* wear = piece::attr(*mb)) {
    // Compares instances, not just ids: if mb is already the stored one nothing is copied, while a
    // different instance under the same id is replaced.
    const MaterialRef* stored = Intance().m_allMaterials.find(mb->m_idx);
    // A piece keeps its identity: the copy made here takes over mb's id and wear.
    MaterialRef copy = stored && *stored == mb ? nullptr : createMaterial(mb->m_matIdx);
    if (ItemAttr* copyWear = copy ? piece::attr(*copy) : nullptr) {
      copy->m_num = 1;
      // With mb's id 7 and a next id of 20, createMaterial draws 20, but the copy is filed under
      // 7. Slots that name 7 stay valid, and 20 is left unused.
      copy->m_idx = mb->m_idx;
      *copyWear = *wear;
      stock(copy);
    }
  } else if (MaterialRef stack = firstOfData(mb->m_matIdx)) {
    stack->m_num += mb->m_num;
  } else {
    AddMaterial(mb->m_matIdx, mb->m_num);
  }
  player_broadcasts::itemsChanged(false);
  player_broadcasts::taskChanged(-1);
}

bool playerMaterialManager::AddMaterial(int materialDatIdx, int n) {
  // Adding nothing (or less) would leave an empty stack behind.
  if (n <= 0) return false;
  const std::shared_ptr<MaterialData>* rec = GameData::m_materialData.find(materialDatIdx);
  if (!rec) {
    engine::log::error("cannot store item ", materialDatIdx, ": not in the item table");
    return false;
  }
  // Adding 3 pieces makes three instances with three ids; adding 3 to a stack of 5 makes it 8.
  if (piece::isPieceRecord(**rec)) {
    for (int i = 0; i < n; ++i) {
      MaterialRef piece = createMaterial(materialDatIdx);
      piece->m_num = 1;
      stock(piece);
    }
  } else if (MaterialRef stack = firstOfData(materialDatIdx)) {
    stack->m_num += n;
  } else {
    MaterialRef made = createMaterial(materialDatIdx);
    made->m_num = n;
    stock(made);
  }
  player_broadcasts::taskChanged(-1);
  player_broadcasts::itemsChanged(false);
  return true;
}

bool playerMaterialManager::RemoveMaterialByDataIdx(int materialDatIdx, int num) {
  const std::shared_ptr<MaterialData>* rec = GameData::m_materialData.find(materialDatIdx);
  if (!rec) {
    engine::log::error("the material data with the id: ", materialDatIdx, " is not exits");
    return false;
  }
  // Pieces and blueprints are not taken by data id. This refusal is what lets CompositeMaterial
  // name them as ingredients and still keep them.
  if (piece::isPieceRecord(**rec) || (*rec)->m_type == vorn::material_type_tuzhi) return false;
  MaterialRef stack = firstOfData(materialDatIdx);
  if (!stack) return false;
  stack->m_num -= num;
  // Taking 5 from a stack of 3 gives -2, which is set to 0; the stack is removed and the result is
  // still true. Callers that need the full amount must count first.
  if (stack->m_num <= 0) {
    stack->m_num = 0;
    RemoveMaterial(stack);
  }
  player_broadcasts::taskChanged(-1);
  return true;
}

void playerMaterialManager::RemoveMaterial(const MaterialRef& mb) {
  if (!mb) return;
  const MaterialRef* stored = Intance().m_allMaterials.find(mb->m_idx);
  // An instance that shares the id but is not the stored one, such as the bag's own, removes
  // nothing.
  if (!stored || *stored != mb) return;
  if (piece::isPiece(*mb)) {
    // The weapon slot is emptied before the item is erased, so it does not name a missing id.
    // Armour slots are not searched here; armourTotals empties those when it next runs.
    for (int slot = 0; slot < PlayerData::getWeaponCount(); ++slot) {
      if (PlayerData::getUsedWeapon(slot) != mb->m_idx) continue;
      PlayerData::setUsedWeapon(slot, -1, true);
      break;
    }
  }
  Intance().m_allMaterials.erase(mb->m_idx);
  player_broadcasts::taskChanged(-1);
}

// Looks at the first ingredient alone: if that is a blueprint, at least one must be in the
// storehouse. Recipes that begin with anything else, or have no ingredients, need none.
bool playerMaterialManager::hasMateriaDraw(int mdIdx) {
  const std::shared_ptr<MaterialData>* rec = GameData::m_materialData.find(mdIdx);
  if (!rec) return false;
  const std::vector<recipe::Ingredient> parts = recipe::ingredients(**rec);
  if (parts.empty()) return true;
  const std::shared_ptr<MaterialData>* first = GameData::m_materialData.find(parts.front().dataId);
  if (!first || (*first)->m_type != vorn::material_type_tuzhi) return true;
  return getMaterialNumByMaterialDataIdx(parts.front().dataId) >= 1;
}

bool playerMaterialManager::CanCompositeMaterial(int materialDatIdx, int num) {
  const std::shared_ptr<MaterialData>* rec = GameData::m_materialData.find(materialDatIdx);
  if (!rec) return false;
  const MaterialData& product = **rec;
  // A negative bench index means no workbench is required, and it must not reach getWorkBenchLevel
  // as a bench.
  if (product.m_WorkBenchIdx >= 0 &&
      PlayerData::getWorkBenchLevel(static_cast<ControlBench_type>(product.m_WorkBenchIdx)) < product.m_WorkBenchLevel)
    return false;
  // Amounts grow with num: 3 products at 2 of a part each need 6 of it.
  for (const recipe::Ingredient& part : recipe::ingredients(product))
    if (getMaterialNumByMaterialDataIdx(part.dataId) < num * part.count) return false;
  return true;
}

// With isMake false the ingredients are used up and nothing is added. Otherwise num counts rounds,
// not items: 2 rounds of a recipe yielding 5 add 10.
void playerMaterialManager::CompositeMaterial(int materialDatIdx, int num, bool isMake) {
  const std::shared_ptr<MaterialData>* rec = GameData::m_materialData.find(materialDatIdx);
  if (!rec) return;
  // Blueprints, weapons and armour named as ingredients are needed but kept.
  for (const recipe::Ingredient& part : recipe::ingredients(**rec)) RemoveMaterialByDataIdx(part.dataId, num * part.count);
  if (isMake) AddMaterial(materialDatIdx, num * (*rec)->getProdectNum());
}
