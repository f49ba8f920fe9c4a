/*
 * Checks how the carried bag counts goods against its slots and how goods pass between it and the
 * store at home. Both sides are static state, reached through bag() and through Store, and the
 * fixture gives the bag ten slots before each test. Tests with independent cases clear the bag or
 * reset the whole record between them, so that no case inherits goods. Broadcasts and the
 * quick-use item are checked along with the counts, because changes to the bag drive both.
 */
#include <gtest/gtest.h>

#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "framework/core/global.hpp"
#include "player/bag_data.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "player/weapon.hpp"
#include "tests/player/player_fixture.hpp"

using namespace player_test;
using Store = playerMaterialManager;

namespace {

class Bag : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    bag().Slots(10);
  }
  static BagData& bag() { return PlayerData::m_bagData; }
  static int count(int dataId) { return bag().numOfMaterial(dataId); }
};

// The steps build on each other. Slots used are the stack divided by 20, rounded up, and the room
// is the free slots times 20 plus what the last slot still takes. 45 wood needs 3 slots with 5 in
// the third, so 7 * 20 + 15 = 155 more fit; the next 10 go into that third slot and the count of
// slots stays 3.
TEST_F(Bag, StacksFillTheirLastSlotBeforeTakingAnother) {
  struct Step {
    int add;
    int stack, used, room;
  };
  // Wood stacks 20 a slot in a bag of 10 slots.
  const Step steps[] = {
      {45, 45, 3, 7 * 20 + 15},
      {10, 55, 3, 7 * 20 + 5},
      {20, 75, 4, 6 * 20 + 5},
      {5, 80, 4, 6 * 20},
  };
  for (const Step& s : steps) {
    ASSERT_NE(bag().addMaterial(kWood, s.add, nullptr), nullptr);
    EXPECT_EQ(count(kWood), s.stack) << "after adding " << s.add;
    EXPECT_EQ(bag().usedSlots(), s.used) << "after adding " << s.add;
    EXPECT_EQ(bag().CanFillNumOfMaterialDataId(kWood), s.room) << "after adding " << s.add;
  }
  // Wood spread over four slots is still a single entry.
  EXPECT_EQ(bag().m_normalGoods.size(), 1u);
}

// Freed slots are the difference between the rounded-up counts. 41 wood takes 3 slots: removing 1
// leaves 40 in 2 slots and frees one, while removing 50 takes just the 41 there are and frees all
// three.
TEST_F(Bag, RemovingFreesTheSlotsTheRestNoLongerNeeds) {
  struct Case {
    int stack, remove;
    int left, freed;
  };
  const Case cases[] = {
      {40, 25, 15, 1}, {40, 20, 20, 1}, {40, 40, 0, 2}, {41, 1, 40, 1}, {41, 2, 39, 1}, {41, 50, 0, 3},
  };
  for (const Case& c : cases) {
    bag().clear();
    bag().addMaterial(kWood, c.stack, nullptr);
    const int used = bag().usedSlots();
    // The result is not null even when the last piece goes, as in {40, 40}. Null means that
    // nothing was removed, not that nothing is left.
    ASSERT_NE(bag().removeMaterial(kWood, c.remove, true), nullptr);
    EXPECT_EQ(count(kWood), c.left) << c.stack << " - " << c.remove;
    EXPECT_EQ(used - bag().usedSlots(), c.freed) << c.stack << " - " << c.remove;
    EXPECT_EQ(bag().Contains(kWood), c.left > 0);
  }
  EXPECT_EQ(bag().removeMaterial(kStone, 1, true), nullptr);
  EXPECT_EQ(bag().removeMaterial(999, 1, false), nullptr);
  bag().addMaterial(kWood, 5, nullptr);
  EXPECT_EQ(bag().removeMaterial(kWood, 0, true), nullptr);   // nothing to take
  EXPECT_EQ(bag().removeMaterial(kWood, -3, true), nullptr);  // nor may a removal add
  EXPECT_EQ(count(kWood), 5);
}

// What fits is added and the rest is reported: 2 free slots hold 2 * 20 = 40 of 45 wood, which
// leaves 5. A count of zero or less reports 0 left over, while an unknown id reports its full
// count.
TEST_F(Bag, WhatDoesNotFitIsReportedAndNothingEmptyIsStored) {
  struct Case {
    int freeSlots, dataId, num;
    int added, notAdded;
  };
  const Case cases[] = {
      {3, kKnife, 3, 3, 0},  // every weapon of the count, one slot each
      {2, kKnife, 3, 2, 1},
      {0, kKnife, 1, 0, 1},  // no slot: nothing, not an empty entry
      {2, kWood, 45, 40, 5},
      {0, kWood, 5, 0, 5},
      {5, kWood, 0, 0, 0},
      {5, kWood, -4, 0, 0},
      {0, kKey, 3, 3, 0},  // special goods take no slot
      {5, 4242, 1, 0, 1},  // not in the table
  };
  for (const Case& c : cases) {
    PlayerData::resetRecord();
    bag().Slots(10);
    // Stone stacks 50 a slot, so this leaves exactly freeSlots open: for 3 free slots, 50 * 7 =
    // 350 stones fill the other seven.
    bag().addMaterial(kStone, 50 * (10 - c.freeSlots), nullptr);
    // Drops the announcements of the stone, so that dataChanges() holds those of the tested
    // addition alone.
    clearBroadcasts();
    // Starts at -1 so that a call which never writes the value fails even where 0 is expected.
    int notAdded = -1;
    MaterialRef entry = bag().addMaterial(c.dataId, c.num, nullptr, &notAdded);
    EXPECT_EQ(count(c.dataId), c.added) << c.dataId << " x " << c.num << " into " << c.freeSlots;
    EXPECT_EQ(notAdded, c.notAdded) << c.dataId << " x " << c.num << " into " << c.freeSlots;
    EXPECT_EQ(entry != nullptr, c.added > 0);
    EXPECT_EQ(dataChanges().empty(), c.added == 0) << "only a change is announced";
    EXPECT_LE(bag().usedSlots(), bag().Slots());
  }
}

TEST_F(Bag, SpecialGoodsTakeNoSlot) {
  // 500 stones at 50 a slot fill all ten slots, so a key that needed a slot would be refused.
  bag().addMaterial(kStone, 500, nullptr);
  bag().addMaterial(kKey, 1, nullptr);
  ASSERT_EQ(bag().getEmptySlots(), 0);
  EXPECT_EQ(bag().CanFillNumOfMaterialDataId(kKey), BagData::kUnlimitedRoom);
  bag().addMaterial(kKey, 1, nullptr);
  EXPECT_EQ(count(kKey), 2);
  EXPECT_EQ(bag().usedSlots(), 10);
  EXPECT_EQ(bag().m_taskGoods.size(), 1u);
  bag().removeMateriaByData(kKey, 2);
  EXPECT_FALSE(bag().Contains(kKey));
  EXPECT_EQ(bag().usedSlots(), 10);
}

TEST_F(Bag, AWeaponCarriesItsWearIntoTheBag) {
  ItemAttr worn{17, true};
  MaterialRef knife = bag().addMaterial(kKnife, 1, &worn);
  // The bag hands out its entries as the base type; the cast gives null if the knife was not
  // stored as a Weapon.
  auto w = std::dynamic_pointer_cast<Weapon>(knife);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->getDurability(), 17);
  EXPECT_TRUE(w->m_curAttr.m_isUsed);
  EXPECT_EQ(bag().usedSlots(), 1);
}

// A move takes the smaller of what is asked and what is there. Of 30 wood, 10 go and leave 20;
// asking for 50 then moves those 20, and the store drops its entry.
TEST_F(Bag, MovingFromTheStorehouseNeverMakesItemsFromNothing) {
  Store::AddMaterial(kWood, 30);
  MaterialRef wood = Store::getMaterialById(0);
  ASSERT_NE(bag().AddMaterialFromStoreHouse(wood, 10), nullptr);
  EXPECT_EQ(count(kWood), 10);
  EXPECT_EQ(wood->m_num, 20);
  ASSERT_NE(bag().AddMaterialFromStoreHouse(wood, 50), nullptr);  // only the 20 there are
  EXPECT_EQ(count(kWood), 30);
  EXPECT_EQ(Store::getMaterialById(0), nullptr);
  // The test still holds the entry the store has dropped. Moving from it again must give nothing,
  // or the same wood would be counted twice.
  EXPECT_EQ(bag().AddMaterialFromStoreHouse(wood, 5), nullptr);

  Store::AddMaterial(kKnife, 1);
  auto knife = std::dynamic_pointer_cast<Weapon>(Store::AllMaterals().begin()->second);  // the only item left
  ASSERT_NE(knife, nullptr);
  knife->m_curAttr.m_curDurability = 33;
  // Puts the stored knife into use first, to show that moving it also empties the weapon slot. The
  // knife in the bag has a new index, so the old one would no longer lead to it.
  PlayerData::setUsedWeapon(0, knife->m_idx, false);
  auto carried = std::dynamic_pointer_cast<Weapon>(bag().AddMaterialFromStoreHouse(knife, 1));
  ASSERT_NE(carried, nullptr);
  EXPECT_NE(carried->m_idx, knife->m_idx);  // a new instance in the bag
  EXPECT_EQ(carried->getDurability(), 33);
  EXPECT_EQ(PlayerData::getUsedWeapon(0), -1);
  EXPECT_FALSE(Store::getMaterialByDataID(kKnife));
}

// The first food in becomes the quick-use item and stays so when better food arrives: berries
// remain although the best food is the meat. Once the food is gone the best medicine takes over,
// then the next one, and -1 means there is neither.
TEST_F(Bag, QuickUseFollowsTheBestFoodAndMedicine) {
  bag().addMaterial(kBerries, 2, nullptr);
  EXPECT_EQ(PlayerData::m_curQuickUseItem, kBerries);  // the first food in
  bag().addMaterial(kBandage, 1, nullptr);
  bag().addMaterial(kPaste, 1, nullptr);
  bag().addMaterial(kMeat, 1, nullptr);
  bag().addMaterial(kBread, 1, nullptr);
  EXPECT_EQ(PlayerData::m_curQuickUseItem, kBerries);
  EXPECT_EQ(bag().getBestFood(), kMeat);
  EXPECT_EQ(bag().getBestYaoCai(), kBandage);
  // The list has five places, filled from the best down and padded with -1.
  EXPECT_EQ(bag().getBestThreeFood(), (std::array<int, 5>{kMeat, kBread, -1, -1, -1}));  // the quick-use one left out
  EXPECT_EQ(bag().getBestThreeHerb(), (std::array<int, 5>{kBandage, kPaste, -1, -1, -1}));

  // Asking for 5 takes all there is of each food. Berries go last, so the quick-use item passes
  // straight to a medicine with no other food in between.
  for (int food : {kMeat, kBread, kBerries}) bag().removeMaterial(food, 5, true);
  EXPECT_EQ(PlayerData::m_curQuickUseItem, kBandage);  // no food left: the best medicine
  clearBroadcasts();
  bag().removeMaterial(kBandage, 1, true);
  EXPECT_EQ(PlayerData::m_curQuickUseItem, kPaste);
  EXPECT_EQ(foodFlags(), (std::vector<bool>{true}));
  bag().removeMaterial(kPaste, 1, true);
  EXPECT_EQ(PlayerData::m_curQuickUseItem, -1);
}

TEST_F(Bag, TheFirstFoodIsTheQuickUseItemWhenTheBagTellsOfIt) {
  // The HUD redraws its quick-use button when it hears of food coming into the bag: the bag must
  // have chosen the food by then, or the button stays empty with berries in the bag.
  std::vector<int> heard;
  // Reads the quick-use item during the broadcast itself; a check after addMaterial returns could
  // not show which came first.
  const auto listener = vorn::listen(&heard, 0, [&heard](const std::string&, vorn::DataBundle* b) {
    if (b->getValue("isFood", false)) heard.push_back(PlayerData::m_curQuickUseItem);
  });
  vorn::BroadcastCenter::addListener(vorn::Common::GameData::BROADCAST_PlayerDataChanged, listener);
  bag().addMaterial(kBerries, 3, nullptr);
  // The listener refers to the local vector, so it has to be removed before the test ends.
  vorn::BroadcastCenter::removeAllListenersByActions(listener);
  EXPECT_EQ(heard, std::vector<int>{kBerries});
}

TEST_F(Bag, CarriedGoodsGoHomeWithAListing) {
  struct Case {
    vorn::res_Location language;
    std::string text;
  };
  const Case cases[] = {
      {vorn::res_Location_en, "\nWoodX3\nGetKeyX1\n"},
      {vorn::res_Location_ch, "\n获得WoodX3\n获得KeyX1\n"},
  };
  for (const Case& c : cases) {
    // Without the reset the second language would start with 5 wood at home and end with 5 + 2 + 3
    // = 10.
    PlayerData::resetRecord();
    vorn::Global::m_curLanguage = c.language;
    bag().Slots(10);
    Store::AddMaterial(kWood, 2);
    bag().addMaterial(kWood, 3, nullptr);
    bag().addMaterial(kKey, 1, nullptr);
    // The listing is built from the goods still in the bag, so it has to be read before they are
    // moved; an empty bag gives an empty text.
    EXPECT_EQ(PlayerData::bagListingText(), c.text);
    PlayerData::fillBagDataToStorehouse(true);
    // 2 at home and 3 carried make 5. The move empties the bag but keeps its number of slots.
    EXPECT_EQ(Store::getMaterialByMatrId(kWood), 5);
    EXPECT_EQ(Store::getMaterialByMatrId(kKey), 1);
    EXPECT_EQ(bag().usedSlots(), 0);
    EXPECT_TRUE(bag().m_normalGoods.empty() && bag().m_taskGoods.empty());
    EXPECT_EQ(bag().Slots(), 10);
  }
  EXPECT_EQ(PlayerData::bagListingText(), "");
}

// Keys and the pass move into the bag and leave the store without using a slot, while ordinary
// goods such as wood stay at home.
TEST_F(Bag, SpecialGoodsLeaveHomeWithThePlayer) {
  Store::AddMaterial(kKey, 2);
  Store::AddMaterial(kWood, 4);
  Store::AddMaterial(kPass, 1);
  PlayerData::removeStorehouseToBagData();
  EXPECT_EQ(count(kKey), 2);
  EXPECT_EQ(count(kPass), 1);
  EXPECT_EQ(bag().usedSlots(), 0);
  EXPECT_FALSE(Store::getMaterialByDataID(kKey));
  EXPECT_EQ(Store::getMaterialByMatrId(kWood), 4);
}

// An entry that is removed and added again goes to the end: stone, knife, wood, iron becomes
// stone, wood, iron, knife. A container that sorted by id or reused the freed place would break
// this order.
TEST_F(Bag, EntriesKeepTheOrderTheyCameIn) {
  for (int id : {kStone, kKnife, kWood, kIron}) bag().addMaterial(id, 1, nullptr);
  bag().removeMaterial(kKnife, 1, true);
  bag().addMaterial(kKnife, 1, nullptr);
  std::vector<int> order;
  for (auto& [id, mb] : bag().m_normalGoods) order.push_back(mb->m_matIdx);
  EXPECT_EQ(order, (std::vector<int>{kStone, kWood, kIron, kKnife}));
}

}  // namespace
