/*
 * Checks single item instances made from the test table: how weapons and armour wear, which record
 * class an instance gives out, and how instances compare and sort. The instances come from the
 * material manager's factory through one helper that casts them to the expected class. Expected
 * numbers follow from the table in the fixture, such as the knife's durability of 100 and the
 * cap's 80.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "framework/common/equip_data.hpp"
#include "framework/common/weapon_data.hpp"
#include "player/equip.hpp"
#include "player/food.hpp"
#include "player/medicine.hpp"
#include "player/player_material_manager.hpp"
#include "player/weapon.hpp"
#include "tests/player/player_fixture.hpp"

using namespace player_test;

namespace {

class MaterialInstances : public PlayerTest {};

// Gives null when the created instance is not a T. The tests use the result at once, so the data
// id must belong to the class asked for.
template <class T>
std::shared_ptr<T> made(int dataId) {
  return std::dynamic_pointer_cast<T>(playerMaterialManager::createMaterial(dataId));
}

TEST_F(MaterialInstances, WearOfWeaponsAndArmour) {
  struct Case {
    int start, use;
    int weapon, equip;  // durability after use, max 100 (knife) / 80 (cap)
  };
  const Case cases[] = {
      {3, 5, -2, 0},     // a weapon may fall below 0, armour stops at 0
      {90, -30, 100, 80},  // repairing through "use" never passes the maximum
      {50, 10, 40, 40},
  };
  // In the second case 90 + 30 = 120 is cut to each piece's own maximum, 100 for the knife and 80
  // for the cap. The start value is written straight into the field, so it may exceed that
  // maximum, as 90 does for the cap.
  for (const auto& c : cases) {
    auto knife = made<Weapon>(kKnife);
    auto cap = made<Equip>(kCap);
    knife->m_curAttr.m_curDurability = c.start;
    cap->m_curAttr.m_curDurability = c.start;
    // The return value is 0 in each case, even where the weapon ends at -2, so it does not tell
    // the remaining durability.
    EXPECT_EQ(knife->useWeapin(c.use), 0);
    EXPECT_EQ(cap->useEquip(c.use), 0);
    EXPECT_EQ(knife->getDurability(), c.weapon) << c.start << " - " << c.use;
    EXPECT_EQ(cap->getDurability(), c.equip) << c.start << " - " << c.use;
  }
  auto knife = made<Weapon>(kKnife);
  knife->m_curAttr.m_curDurability = 80;
  // Adding returns the new durability, already capped: 80 + 50 gives 100 here, and 70 + 50 gives
  // 80 for the cap.
  EXPECT_EQ(knife->addWeaponDuravility(50), 100);
  auto cap = made<Equip>(kCap);
  cap->m_curAttr.m_curDurability = 70;
  EXPECT_EQ(cap->addDurability(50), 80);
}

TEST_F(MaterialInstances, RecordLookupByClass) {
  auto knife = made<Weapon>(kKnife);
  // The record must be asked for by its own class; a weapon's record asked for as equipment gives
  // null, not a wrongly typed pointer.
  EXPECT_EQ(knife->getMaterialData<vorn::Common::EquipData>(), nullptr);
  ASSERT_NE(knife->getMaterialData<vorn::Common::WeaponData>(), nullptr);
  EXPECT_EQ(knife->getMaterialData<vorn::Common::WeaponData>()->m_minAtk, 12);
  EXPECT_TRUE(made<Equip>(kCap)->isEquip());
  EXPECT_FALSE(knife->isEquip());
  EXPECT_TRUE(made<Food>(kMeat)->isConsumables());
  EXPECT_TRUE(made<Medicine>(kBandage)->isConsumables());
  EXPECT_FALSE(made<MaterialBase>(kWood)->isConsumables());

  // A plain record of a kind that instances do not read as plain (7 is medicine) gives none.
  auto odd = std::make_shared<vorn::Common::MaterialData>();
  odd->m_Id = 900;
  odd->m_type = vorn::material_type_yaoji;
  // This goes into the global table and stays there until loadTables clears it for the next test.
  vorn::Common::GameData::m_materialData.set(900, odd);
  MaterialBase plain;
  plain.m_matIdx = 900;
  EXPECT_EQ(plain.getMaterialData<vorn::Common::MaterialData>(), nullptr);
  plain.m_matIdx = kWood;
  EXPECT_NE(plain.getMaterialData<vorn::Common::MaterialData>(), nullptr);

  MaterialBase missing;
  // No table entry has this id, so the getters fall back to neutral values instead of failing.
  missing.m_matIdx = 4242;
  EXPECT_EQ(missing.getType(), vorn::material_type_none);
  EXPECT_EQ(missing.getSellPrice(), 0);
  EXPECT_EQ(missing.getMaterialData<vorn::Common::MaterialData>(), nullptr);
}

TEST_F(MaterialInstances, ComparisonsOfFoodAndMedicine) {
  auto meat = made<Food>(kMeat), bread = made<Food>(kBread), meat2 = made<Food>(kMeat);
  auto bandage = made<Medicine>(kBandage), paste = made<Medicine>(kPaste);
  auto wood = made<MaterialBase>(kWood);
  // -1 means that the left one comes first. Food goes by power (30 before 20) and medicine by HP
  // (40 before 10). Food also comes before null and before medicine, while a plain material ties
  // with food and throws on null.
  EXPECT_EQ(meat->CompareTo(bread.get()), -1);
  EXPECT_EQ(bread->CompareTo(meat.get()), 1);
  EXPECT_EQ(meat->CompareTo(meat2.get()), 0);
  EXPECT_EQ(meat->CompareTo(nullptr), -1);
  EXPECT_EQ(meat->CompareTo(bandage.get()), -1);
  EXPECT_EQ(bandage->CompareTo(paste.get()), -1);
  EXPECT_EQ(wood->CompareTo(meat.get()), 0);
  EXPECT_THROW(wood->CompareTo(nullptr), std::invalid_argument);
}

TEST_F(MaterialInstances, SortingFoodsPutsTheMostRestoringFirstAndKeepsTiesInOrder) {
  std::vector<MaterialRef> list{made<Food>(kBerries), made<Food>(kMeat), made<MaterialBase>(kWood), made<Food>(kBread),
                                made<Food>(kMeat)};
  // Both meats share one data id, so only the instance ids can show whether their order was kept.
  const int firstMeat = list[1]->m_idx, secondMeat = list[4]->m_idx;
  // Ties keep their order only if the sort is stable and restoresMore is false for equal foods in
  // both directions.
  std::stable_sort(list.begin(), list.end(), [](const MaterialRef& a, const MaterialRef& b) { return Food::restoresMore(*a, *b); });
  std::vector<int> order;
  for (auto& mb : list) order.push_back(mb->m_matIdx);
  // By power: 30, 30, 20, 10, then the wood, which is no food.
  EXPECT_EQ(order, (std::vector<int>{kMeat, kMeat, kBread, kBerries, kWood}));
  EXPECT_EQ(list[0]->m_idx, firstMeat);
  EXPECT_EQ(list[1]->m_idx, secondMeat);
}

}  // namespace
