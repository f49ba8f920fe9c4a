/*
 * Exercises the static storehouse behind Store: items enter as single pieces or stacks, are
 * counted, consumed and crafted with, and the resulting broadcasts are compared. Two keys run
 * through the tests: an instance id (m_idx) names one stored entry, a data id (m_matIdx) names a
 * kind of item. The storehouse is shared static state, so the tests count on starting empty, with
 * new instance ids counting up from 0 in the order of adding.
 */
#include <gtest/gtest.h>

#include "player/bag_data.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "player/weapon.hpp"
#include "tests/player/player_fixture.hpp"

using namespace player_test;
using Store = playerMaterialManager;

namespace {

class Storehouse : public PlayerTest {
 protected:
  // Gives one data id per stored entry, so a stack counts once whatever its size.
  std::vector<int> dataIdsInOrder() const {
    std::vector<int> out;
    for (auto& [id, mb] : Store::AllMaterals()) out.push_back(mb->m_matIdx);
    return out;
  }
  std::vector<int> instanceIdsInOrder() const {
    std::vector<int> out;
    for (auto& [id, mb] : Store::AllMaterals()) out.push_back(id);
    return out;
  }
};

TEST_F(Storehouse, WeaponsArePiecesAndEverythingElseStacks) {
  // ASSERT stops the test here if the add fails, as the checks below rely on three stored knives.
  ASSERT_TRUE(Store::AddMaterial(kKnife, 3));
  EXPECT_EQ(instanceIdsInOrder(), (std::vector<int>{0, 1, 2}));
  for (auto& [id, mb] : Store::AllMaterals()) {
    EXPECT_EQ(mb->m_num, 1);
    EXPECT_EQ(std::dynamic_pointer_cast<Weapon>(mb)->getDurability(), 100);
  }
  // The second add joins the first stack: 3 + 4 = 7 under one instance id.
  Store::AddMaterial(kWood, 3);
  Store::AddMaterial(kWood, 4);
  EXPECT_EQ(Store::getMaterialByMatrId(kWood), 7);
  EXPECT_EQ(Store::getMaterialNumByMaterialDataIdx(kKnife), 3);
  // The two lookups differ for an item that is not there: this one answers -1, the count by data
  // id answers 0.
  EXPECT_EQ(Store::getMaterialByMatrId(kStone), -1);
  EXPECT_EQ(Store::getMaterialNumByMaterialDataIdx(4242), 0);
  // Three knives took ids 0 to 2 and the single wood stack took 3, so the next id is 4.
  EXPECT_EQ(Store::Intance().m_maxIdx, 4);
}

TEST_F(Storehouse, AddingNothingOrAnUnknownItemStoresNothing) {
  struct Case {
    int dataId, count;
  };
  // A refused add must return false, leave the storehouse empty and broadcast nothing, whether the
  // count or the data id is at fault.
  for (const Case& c : {Case{kWood, 0}, Case{kWood, -2}, Case{kKnife, 0}, Case{4242, 5}}) {
    EXPECT_FALSE(Store::AddMaterial(c.dataId, c.count)) << c.dataId << " x " << c.count;
    EXPECT_TRUE(Store::AllMaterals().empty());
  }
  EXPECT_TRUE(dataChanges().empty());
  // A refused add must not disturb a stack that is already there either.
  Store::AddMaterial(kWood, 2);
  EXPECT_FALSE(Store::AddMaterial(kWood, 0));
  EXPECT_EQ(Store::getMaterialByMatrId(kWood), 2);
}

TEST_F(Storehouse, AddingAnnouncesTheStockAndTheItems) {
  Store::AddMaterial(kWood, 2);
  EXPECT_EQ(taskChanges(), (std::vector<int>{-1}));
  EXPECT_EQ(dataChanges(), (std::vector<int>{5}));
  EXPECT_EQ(foodFlags(), (std::vector<bool>{false}));
}

TEST_F(Storehouse, ItemsKeepTheOrderTheyCameIn) {
  for (int id : {kStone, kWood, kIron}) Store::AddMaterial(id, 1);
  // Taking the last stone removes its entry, so the stone added next goes to the end instead of
  // back to its first place.
  Store::RemoveMaterialByDataIdx(kStone, 1);
  Store::AddMaterial(kStone, 1);
  EXPECT_EQ(dataIdsInOrder(), (std::vector<int>{kWood, kIron, kStone}));

  // Pieces keep their saved ids, which do not sort.
  Store::clearAll();
  for (int id : {50, 3, 20}) {
    auto knife = Store::createMaterial(kKnife);
    knife->m_idx = id;
    knife->m_num = 1;
    Store::AddMaterial(knife);
  }
  // A container sorted by id would give 3, 20, 50 here.
  EXPECT_EQ(instanceIdsInOrder(), (std::vector<int>{50, 3, 20}));
}

TEST_F(Storehouse, ConsumingByDataId) {
  Store::AddMaterial(kWood, 5);
  Store::AddMaterial(kKnife, 1);
  Store::AddMaterial(kBlueprint, 1);
  struct Case {
    int dataId, count;
    bool result;
    int woodLeft;
  };
  // The cases share one storehouse and must run in this order: the first four leave the 5 wood
  // alone, the fifth takes 2 of them, and the last asks for 10 of the remaining 3.
  const Case cases[] = {
      {4242, 1, false, 5},       // not in the table
      {kKnife, 1, false, 5},     // weapons are never consumed
      {kBlueprint, 1, false, 5},  // nor blueprints
      {kStone, 1, false, 5},     // none stored
      {kWood, 2, true, 3},
      {kWood, 10, true, -1},  // more than stored removes the stack
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Store::RemoveMaterialByDataIdx(c.dataId, c.count), c.result) << c.dataId;
    EXPECT_EQ(Store::getMaterialByMatrId(kWood), c.woodLeft) << c.dataId;
  }
  // The refused cases must have left the pieces in place as well as returned false.
  EXPECT_EQ(Store::getMaterialNumByMaterialDataIdx(kKnife), 1);
  EXPECT_EQ(Store::getMaterialNumByMaterialDataIdx(kBlueprint), 1);
}

TEST_F(Storehouse, CraftingChecksBenchesAndIngredients) {
  struct Case {
    int product, count, wood, blueprints, benchLevel;
    bool can;
  };
  // One craft of steel takes 3 wood and one blueprint. Two crafts take 6 wood, so the case with 7
  // fails on the blueprints alone.
  const Case cases[] = {
      {kSteel, 1, 3, 1, 0, true},
      {kSteel, 1, 2, 1, 0, false},  // wood short
      {kSteel, 1, 3, 0, 0, false},  // no blueprint
      {kSteel, 2, 7, 1, 0, false},  // two crafts need two blueprints
      {kAxe, 1, 2, 1, 0, false},    // bench 0 below level 1
      {kAxe, 1, 2, 1, 1, true},
      {kWood, 5, 0, 0, 0, true},    // no recipe, nothing needed
      {4242, 1, 9, 9, 4, false},
  };
  for (const Case& c : cases) {
    // Without the reset, stock from earlier cases would add up and the cases meant to fall short
    // would pass.
    PlayerData::resetRecord();
    // A count of 0 is refused by AddMaterial, which leaves that ingredient absent as the case
    // wants.
    Store::AddMaterial(kWood, c.wood);
    Store::AddMaterial(kBlueprint, c.blueprints);
    PlayerData::setWorkBenchLevel(ControlBench_type_mechanics, c.benchLevel);
    EXPECT_EQ(Store::CanCompositeMaterial(c.product, c.count), c.can) << c.product << " x " << c.count;
  }
}

TEST_F(Storehouse, CraftingConsumesIngredientsAndKeepsBlueprints) {
  Store::AddMaterial(kWood, 7);
  Store::AddMaterial(kBlueprint, 1);
  ASSERT_TRUE(Store::CanCompositeMaterial(kSteel, 1));
  // The last argument decides whether the product is stored at once. The ingredients go either
  // way: 7 - 3 = 4 wood here, then 4 - 3 = 1 below.
  Store::CompositeMaterial(kSteel, 1, true);
  EXPECT_EQ(Store::getMaterialByMatrId(kWood), 4);
  EXPECT_EQ(Store::getMaterialByMatrId(kBlueprint), 1);
  EXPECT_EQ(Store::getMaterialByMatrId(kSteel), 2);  // makes 2 a craft
  // A production order takes the ingredients now and gives the product later.
  Store::CompositeMaterial(kSteel, 1, false);
  EXPECT_EQ(Store::getMaterialByMatrId(kWood), 1);
  EXPECT_EQ(Store::getMaterialByMatrId(kSteel), 2);
}

// hasMateriaDraw judges by the first ingredient, so steel passes with no blueprint stored although
// CanCompositeMaterial refuses it in that state.
TEST_F(Storehouse, BlueprintTest) {
  EXPECT_TRUE(Store::hasMateriaDraw(kWood));   // no recipe
  EXPECT_TRUE(Store::hasMateriaDraw(kSteel));  // first ingredient is not a blueprint
  EXPECT_FALSE(Store::hasMateriaDraw(kAxe));
  Store::AddMaterial(kBlueprint, 1);
  EXPECT_TRUE(Store::hasMateriaDraw(kAxe));
}

TEST_F(Storehouse, RemovingAWornWeaponEmptiesItsSlot) {
  Store::AddMaterial(kKnife, 1);
  MaterialRef knife = Store::getMaterialById(0);
  // The slot holds the instance id, here 0, so an empty slot has to read -1 and not 0.
  PlayerData::setUsedWeapon(2, knife->m_idx, false);
  // Drops what adding and equipping announced, so that the lists below hold the removal's
  // broadcasts alone.
  clearBroadcasts();
  Store::RemoveMaterial(knife);
  EXPECT_EQ(PlayerData::getUsedWeapon(2), -1);
  EXPECT_EQ(dataChanges(), (std::vector<int>{0}));
  EXPECT_EQ(taskChanges(), (std::vector<int>{-1}));
  EXPECT_EQ(Store::getMaterialById(0), nullptr);
  // An instance that is not the stored one is not removed.
  Store::AddMaterial(kWood, 1);
  // The copy carries the same id, 1, but is another object. Removal has to compare the instance
  // and not just the id. The wood got id 1 because the removed knife's 0 is not handed out again.
  auto lookalike = std::make_shared<MaterialBase>(*Store::getMaterialById(1));
  Store::RemoveMaterial(lookalike);
  EXPECT_NE(Store::getMaterialById(1), nullptr);
}

TEST_F(Storehouse, APieceFromTheBagKeepsItsIdAndWear) {
  auto knife = std::make_shared<Weapon>();
  knife->m_idx = 40;
  knife->m_matIdx = kKnife;
  knife->m_num = 1;
  knife->m_curAttr.m_curDurability = 17;
  // The counter is compared with its earlier value because a piece that brings its own id still
  // moves it up by one, and not to 41.
  const int before = Store::Intance().m_maxIdx;
  Store::AddMaterial(knife);
  auto stored = std::dynamic_pointer_cast<Weapon>(Store::getMaterialById(40));
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->getDurability(), 17);
  EXPECT_EQ(Store::Intance().m_maxIdx, before + 1);
  Store::AddMaterial(stored);  // already stored: nothing changes
  EXPECT_EQ(Store::AllMaterals().size(), 1u);
}

TEST_F(Storehouse, AmmunitionByAttackKind) {
  Store::AddMaterial(kArrow, 20);
  Store::AddMaterial(kBullet, 5);
  // The arrows come back as one entry, not twenty, and the stored bullets must be left out because
  // their attack kind differs.
  auto arrows = Store::getAllBullets(vorn::attack_typ_arrow);
  ASSERT_EQ(arrows.size(), 1u);
  EXPECT_EQ(arrows[0]->m_matIdx, kArrow);
  EXPECT_TRUE(Store::getAllBullets(vorn::attack_typ_fish).empty());
}

}  // namespace
