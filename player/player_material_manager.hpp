#pragma once
// The home storehouse, and the only factory of item instances: every instance id in the
// storehouse, the bag and on companions comes from the one counter m_maxIdx, saved with the
// storehouse. Worn weapons and armour stay here; the player's slots only name them.
#include <memory>
#include <vector>

#include "framework/common/attack_type.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/material_data.hpp"
#include "framework/common/ordered_map.hpp"
#include "player/danyao.hpp"
#include "player/material_base.hpp"

class playerMaterialManager {
 public:
  // Instance id to instance, in the order the items came in.
  using Materials = vorn::Common::OrderedMap<int, MaterialRef>;

  static playerMaterialManager& Intance();
  static Materials& AllMaterals() { return Intance().m_allMaterials; }

  // Empties the storehouse; the id counter keeps counting.
  static void clearAll();
  static MaterialRef getMaterialById(int idx);
  static bool getMaterialByDataID(int dataid);
  // Count of the first instance of the data id; -1 when there is none.
  static int getMaterialByMatrId(int dataidx);
  // All instances of the data id together.
  static int getMaterialNumByMaterialDataIdx(int materialDatIdx);
  static std::vector<std::shared_ptr<Danyao>> getAllBullets(vorn::attack_type at);

  // A new instance of the record's class with the next instance id and count 0, not stored;
  // null for a data id the item table does not have.
  static MaterialRef createMaterial(int materialDatIdx);
  // A T with the next instance id. With cheackID a data id not in the table gives null and
  // uses no id.
  template <class T>
  static std::shared_ptr<T> createMaterial(int materialDatIdx, bool cheackID);

  // Takes in an instance from the bag or a companion: a weapon or armour piece keeps its
  // instance id, durability and worn flag; anything else joins its stack.
  static void AddMaterial(const MaterialRef& mb);
  // Adds n of a data id. False, and nothing stored, for n of 0 or less or an unknown data id.
  static bool AddMaterial(int materialDatIdx, int n);
  // Consumes num of the first stack of a data id. Weapons, armour and blueprints are never
  // consumed; false then, and when none is stored.
  static bool RemoveMaterialByDataIdx(int materialDatIdx, int num);
  // Removes the stored instance (by identity), emptying a weapon slot that holds it.
  static void RemoveMaterial(const MaterialRef& mb);

  static bool hasMateriaDraw(int mdIdx);
  static bool CanCompositeMaterial(int materialDatIdx, int num);
  // Consumes the ingredients of num crafts; with isMake the products are added at once.
  static void CompositeMaterial(int materialDatIdx, int num, bool isMake);

  // An instance of the class that fits the record, without an instance id of its own yet
  // (the factory numbers it; the save loader gives it its saved id). Null when the data id is
  // not in the table. Weapons and armour start at full durability.
  static MaterialRef instanceFor(int materialDatIdx);
  // Back to an empty storehouse with the counter at 0, as a process starts.
  static void reset();

  Materials m_allMaterials;
  int m_maxIdx = 0;

 private:
  static MaterialRef firstOfData(int dataId);
  static void stock(const MaterialRef& mb);

  static inline std::unique_ptr<playerMaterialManager> s_Instance;
};

template <class T>
std::shared_ptr<T> playerMaterialManager::createMaterial(int materialDatIdx, bool cheackID) {
  playerMaterialManager& store = Intance();
  if (cheackID && !vorn::Common::GameData::m_materialData.contains(materialDatIdx)) return nullptr;
  auto made = std::make_shared<T>();
  made->m_idx = store.m_maxIdx++;
  made->m_matIdx = materialDatIdx;
  made->m_num = 0;
  return made;
}
