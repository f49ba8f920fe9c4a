#pragma once
// The bag carried outside home: a capacity in slots, carried items in the order they came in,
// and special goods (quest items) that take no slot. A weapon or armour piece takes one slot;
// any other item ceil(count / its stack size) slots.
#include <array>
#include <memory>
#include <vector>

#include "framework/common/attack_type.hpp"
#include "framework/common/ordered_map.hpp"
#include "player/danyao.hpp"
#include "player/item_attr.hpp"
#include "player/material_base.hpp"

class BagData {
 public:
  using Goods = vorn::Common::OrderedMap<int, MaterialRef>;

  // The room reported for special goods, which take no slot.
  static constexpr int kUnlimitedRoom = 1111111;

  int Slots() const { return m_capacity; }
  void Slots(int slots) { m_capacity = slots; }
  int getEmptySlots() const { return m_capacity - m_usedSlots; }
  int usedSlots() const { return m_usedSlots; }
  // How many more of a data id fit.
  int CanFillNumOfMaterialDataId(int matIdx) const;

  // Adds what fits of num items and returns the entry they went to (the last piece made, for
  // weapons and armour, each a piece of its own with attr's wear when given). Returns null,
  // storing nothing, when nothing fitted or num is 0 or less. notAdded, when given, receives
  // how many did not fit.
  MaterialRef addMaterial(int matIdx, int num, const ItemAttr* attr, int* notAdded = nullptr);
  // Moves up to num of a storehouse instance into the bag; null when none could move.
  MaterialRef AddMaterialFromStoreHouse(const MaterialRef& mbsrc, int num);
  // Takes num from an entry by instance id, or from the first normal entry of a data id.
  MaterialRef removeMaterial(int idx, int num, bool isMaterdataIdx);
  void removeMateriaByData(int dataIdx, int num);

  MaterialRef getMaterialById(int idx) const;
  bool Contains(int matIdx) const;
  int numOfMaterial(int matIdx) const;
  std::vector<std::shared_ptr<Danyao>> getAllBullets(vorn::attack_type at) const;
  int getBestFood() const;
  int getBestYaoCai() const;
  std::array<int, 5> getBestThreeFood() const;
  std::array<int, 5> getBestThreeHerb() const;
  // Empties the bag; the capacity stays.
  void clear();

  // Puts a loaded entry back as it was saved, without a broadcast.
  void restoreNormal(const MaterialRef& mb);
  void restoreTaskGoods(const MaterialRef& mb);

  Goods m_normalGoods;
  Goods m_taskGoods;
  int m_capacity = 0;
  int m_usedSlots = 0;

 private:
  MaterialRef firstNormal(int dataId) const;
  MaterialRef firstSpecial(int dataId) const;
  std::vector<MaterialRef> sortedBest(int kind) const;
  int slotsOf(const MaterialBase& mb) const;
  MaterialRef addPieces(int matIdx, int count, const ItemAttr* attr);
  MaterialRef addToStack(int matIdx, int count);
  void chooseQuickUseAfterRunningOut(bool foodFirst) const;
};
