// The detail panel's actions in the bag and the storehouse: equipping into the lowest free slot,
// exchanging armour, taking off a loaded bow, discarding one cell, eating, and what a companion
// that wears no armour leaves alone.
#include <gtest/gtest.h>

#include "combat/teammates/teammate_data.hpp"
#include "engine/core/game_object.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/restore_data.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "screens/inventory/bag/bag_view.hpp"
#include "screens/inventory/storehouse/store_house.hpp"
#include "tests/screens/inventory/item_screen_fixture.hpp"

namespace inventory_test {
namespace {

using vorn::Common::GameData;

// Compares instances, not item ids: another piece of the same item on the page does not count.
bool onPage(StoreHouse* store, Page_idx page, const MaterialRef& mb) {
  const auto& list = store->m_materials[static_cast<size_t>(page)];
  return std::find(list.begin(), list.end(), mb) != list.end();
}

// The bag's cell of an instance, as the grid shows it.
const slotItem* cellOf(BagView* bag, int instanceId, int count) {
  // The instance id alone is not enough, since one instance can fill several cells: 25 wood at a
  // capacity of 20 shows as cells of 20 and 5. The count picks the cell.
  for (const slotItem& c : bag->m_normalSlot)
    if (c.m_mbIdx == instanceId && c.m_num == count) return &c;
  return nullptr;
}

void pressInBag(BagView* bag, const MaterialRef& mb) {
  // The whole instance must fit in one cell, because its full count is looked up. A failed
  // assertion leaves this helper but not the test that called it.
  const slotItem* cell = cellOf(bag, mb->m_idx, mb->m_num);
  ASSERT_NE(cell, nullptr);
  bag->showDetail(cell->m_mbIdx, cell->m_num);
}

class WeaponSlotsTest : public ItemScreenTest {
 protected:
  // Slots 0 and 2 taken: a bow goes to slot 1, then a rod is refused and nothing moves.
  void equipTwo(bool inBag) {
    // The gap at slot 1 tells the lowest free slot apart from the first slot and from one after
    // the last weapon.
    wearWeapon(0, kKnife);
    wearWeapon(2, kAxe);
    MaterialRef bow = inBag ? carryApart(kBow, 1) : storeApart(kBow, 1);
    MaterialRef rod = inBag ? carryApart(kRod, 1) : storeApart(kRod, 1);
    // Exactly one of the two views is opened; the shared steps go through their common base, and
    // the other pointer stays null.
    BagView* bag = inBag ? openBag() : nullptr;
    StoreHouse* store = inBag ? nullptr : openStore();
    ItemScreen* view = inBag ? static_cast<ItemScreen*>(bag) : store;
    auto press = [&](const MaterialRef& mb) { inBag ? pressInBag(bag, mb) : store->keyDetail(mb); };
    press(bow);
    view->keyEquipMaterial();
    // The weapon is found through the id in the slot and compared by item, so the check does not
    // depend on the bag's instance being the one that ends up worn.
    const MaterialRef held = playerMaterialManager::getMaterialById(PlayerData::getUsedWeapon(1));
    ASSERT_TRUE(held);
    EXPECT_EQ(held->m_matIdx, kBow);
    EXPECT_TRUE(held->wear()->m_isUsed);
    EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kBow), 0);

    // Taken after the bow has left, so that it measures the refused rod alone.
    const int usedSlots = PlayerData::m_bagData.usedSlots();
    press(rod);
    view->keyEquipMaterial();
    EXPECT_EQ(toasts(view).back(), "Inventory is full");
    EXPECT_FALSE(rod->wear()->m_isUsed);
    EXPECT_EQ(PlayerData::m_bagData.usedSlots(), usedSlots);
    // The refused rod stays where it came from: one in the bag, or none there when it lies in the
    // storehouse.
    EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kRod), inBag ? 1 : 0);
    if (store) {
      EXPECT_TRUE(onPage(store, Page_idx_wq, rod));
    }
  }
};

TEST_F(WeaponSlotsTest, InTheBagAWeaponGoesToTheLowestFreeSlotAndAFourthIsRefused) { equipTwo(true); }

TEST_F(WeaponSlotsTest, AtHomeAWeaponGoesToTheLowestFreeSlotAndAFourthIsRefused) { equipTwo(false); }

TEST_F(ItemScreenTest, AWeaponTakenOffWhileInHandIsPutAwayAndOthersStayInHand) {
  for (const bool inBag : {true, false}) {
    SCOPED_TRACE(inBag ? "bag" : "storehouse");
    MaterialRef rod = wearWeapon(1, kRod);
    MaterialRef knife = wearWeapon(0, kKnife);
    ItemScreen* view = inBag ? static_cast<ItemScreen*>(openBag()) : openStore();
    auto takeOff = [&](const MaterialRef& mb) {
      // A worn weapon has no cell in the bag's grid to press, so the detail panel is opened on the
      // instance itself.
      inBag ? static_cast<BagView*>(view)->showDetail(mb) : static_cast<StoreHouse*>(view)->keyDetail(mb);
      view->keyUnEquip();
    };
    PlayerData::setCurUsedWeaponPosIdx(0);
    takeOff(rod);  // another slot's weapon: the knife stays in hand
    EXPECT_EQ(PlayerData::getCurUsedWeaponPosIdx(), 0);
    takeOff(knife);
    // Taking off the weapon in hand must also clear the hand. Its position would otherwise point
    // at slot 0, which now holds -1.
    EXPECT_EQ(PlayerData::getCurUsedWeaponPosIdx(), -1);
    EXPECT_EQ(PlayerData::getUsedWeapon(0), -1);
    // Closes the first screen before the storehouse round, which equips both slots again and opens
    // its own view.
    vorn::UI::UIManager::DestoryTopWithType(inBag ? vorn::UI::ui_view_dialg_bag : vorn::UI::ui_view_dialg_storehouse, false);
    frames(2);
  }
}

TEST_F(ItemScreenTest, AnArmourExchangeInAFullBagKeepsTheSlotCountAndTheOldDurability) {
  MaterialRef old = wearArmour(kCap, 30);
  MaterialRef cap = carryApart(kCap, 1, 50);
  // Nine stacks and the carried cap fill all ten slots. The exchange works because the new cap
  // frees the very slot the old one needs.
  fillSlotsWithStone(9);
  ASSERT_EQ(PlayerData::m_bagData.getEmptySlots(), 0);
  BagView* bag = openBag();
  pressInBag(bag, cap);
  bag->keyEquipMaterial();
  EXPECT_EQ(PlayerData::m_bagData.usedSlots(), 10);
  const MaterialRef worn = PlayerData::getCurUsedEquip(0);
  ASSERT_TRUE(worn);
  // 50 belongs to the carried cap and 30 to the worn one, so the two durabilities show which piece
  // went where.
  EXPECT_EQ(worn->wear()->m_curDurability, 50);
  EXPECT_TRUE(worn->wear()->m_isUsed);
  // The old cap is back in the bag with its wear, and no longer in the storehouse.
  MaterialRef back;
  // The bag is searched by item, as the old instance is no longer registered in the storehouse.
  // After the exchange there is one cap to find.
  for (auto& [idx, mb] : PlayerData::m_bagData.m_normalGoods)
    if (mb->m_matIdx == kCap) back = mb;
  ASSERT_TRUE(back);
  EXPECT_EQ(back->wear()->m_curDurability, 30);
  EXPECT_FALSE(back->wear()->m_isUsed);
  EXPECT_FALSE(playerMaterialManager::getMaterialById(old->m_idx));
  EXPECT_EQ(bag->m_curSelectedMaterial, nullptr);
}

TEST_F(ItemScreenTest, PuttingOnArmourAtHomeSendsTheOldPieceToTheEndOfItsPage) {
  MaterialRef old = wearArmour(kJacket, 40);
  MaterialRef jacket = storeApart(kJacket, 1);
  // A second piece on the page gives the order a meaning: the jacket leaves, the cap moves to the
  // front and the old jacket comes after it.
  storeApart(kCap, 1);
  StoreHouse* store = openStore();
  store->keyDetail(jacket);
  store->keyEquipMaterial();
  const auto& page = store->m_materials[Page_idx_zb];
  ASSERT_EQ(page.size(), 2u);
  EXPECT_EQ(page.back(), old);
  EXPECT_FALSE(old->wear()->m_isUsed);
  EXPECT_EQ(PlayerData::getUsedEquip(1), jacket->m_idx);
  EXPECT_TRUE(jacket->wear()->m_isUsed);
}

TEST_F(ItemScreenTest, ALoadedBowComesOffOnlyWithRoomForItsArrows) {
  MaterialRef bow = wearWeapon(0, kBow, 90);
  PlayerData::m_curUsedBullet[0] = kArrow;
  PlayerData::setCurUsedBulletNum(0, 12);
  // One slot is left, but bow and arrows need one each, so the take-off must be refused as a
  // whole, with the bow still worn.
  fillSlotsWithStone(9);
  BagView* bag = openBag();
  bag->showDetail(bow);
  bag->keyUnEquip();
  EXPECT_EQ(toasts(bag).back(), "bag slots is full");
  EXPECT_EQ(PlayerData::getUsedWeapon(0), bow->m_idx);
  EXPECT_TRUE(bow->wear()->m_isUsed);
  EXPECT_TRUE(bag->m_detailPanel->activeSelf());  // a refused take-off leaves the panel open

  // Removing one stack of 50 makes two slots free. The same press now puts the bow in one and the
  // 12 arrows in the other.
  PlayerData::m_bagData.removeMaterial(kStone, 50, true);
  bag->keyUnEquip();
  EXPECT_EQ(PlayerData::getUsedWeapon(0), -1);
  EXPECT_EQ(PlayerData::m_curUsedBullet[0], -1);
  EXPECT_EQ(PlayerData::getCurUsedBulletNum(0), 0);
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kArrow), 12);
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kBow), 1);
  // The worn bow was kept in the storehouse under its id. It must be gone from there once it is
  // carried, or it would exist twice.
  EXPECT_FALSE(playerMaterialManager::getMaterialById(bow->m_idx));
  MaterialRef carried;
  for (auto& [idx, mb] : PlayerData::m_bagData.m_normalGoods)
    if (mb->m_matIdx == kBow) carried = mb;
  ASSERT_TRUE(carried);
  EXPECT_EQ(carried->wear()->m_curDurability, 90);
  EXPECT_FALSE(carried->wear()->m_isUsed);
}

TEST_F(ItemScreenTest, ABowTakenOffAtHomeShowsItsArrowsAsACellOfTheirOwnUntilTheNextRebuild) {
  MaterialRef bow = wearWeapon(0, kBow);
  storeApart(kArrow, 30);
  PlayerData::m_curUsedBullet[0] = kArrow;
  PlayerData::setCurUsedBulletNum(0, 12);
  StoreHouse* store = openStore();
  store->keyDetail(bow);
  store->keyUnEquip();
  // Stored arrows count at once: 30 + 12 = 42, although the page still shows them as two cells.
  EXPECT_EQ(playerMaterialManager::getMaterialNumByMaterialDataIdx(kArrow), 42);
  const auto& page = store->m_materials[Page_idx_wq];
  ASSERT_EQ(page.size(), 3u);  // the arrows' stack, the bow at the end, then the twelve returned
  EXPECT_EQ(page[1], bow);
  EXPECT_EQ(page[2]->m_matIdx, kArrow);
  EXPECT_EQ(page[2]->m_num, 12);
  // The rebuild gathers both lots of arrows into one cell, which leaves that cell and the bow.
  store->FillData();
  EXPECT_EQ(store->m_materials[Page_idx_wq].size(), 2u);
}

TEST_F(ItemScreenTest, DiscardingTheCellOfFiveLeavesTheOtherTwenty) {
  // Lowering the capacity splits the 25 wood into cells of 20 and 5. The item table is read again
  // for the next test.
  GameData::m_materialData.find(kWood)->get()->m_Capacity = 20;
  PlayerData::m_bagData.addMaterial(kWood, 25, nullptr);
  BagView* bag = openBag();
  const slotItem* five = nullptr;
  for (const slotItem& c : bag->m_normalSlot)
    if (c.m_Dataidx == kWood && c.m_num == 5) five = &c;
  ASSERT_NE(five, nullptr);
  // The count goes along with the id because both cells belong to the same wood. Discarding must
  // remove these 5, not the cell of 20 or the whole instance.
  bag->showDetail(five->m_mbIdx, five->m_num);
  bag->keyRemoveMaterial();
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kWood), 20);
}

TEST_F(ItemScreenTest, FoodGivesBackTheWholePartOfItsHp) {
  auto record = GameData::getMaterailDataById<vorn::Common::RestoreData>(kBerries);
  ASSERT_TRUE(record);
  // The fraction is dropped rather than rounded: 100 + 12.7 gives 112, where rounding would give
  // 113. The power gain is set to 0 to keep the effect to hp.
  record->m_addPlayerHp = 12.7f;
  record->m_addPlayerPower = 0;
  PlayerData::m_curHp = 100;
  MaterialRef berries = carryApart(kBerries, 3);
  BagView* bag = openBag();
  pressInBag(bag, berries);
  bag->keyUse();
  EXPECT_FLOAT_EQ(PlayerData::m_curHp, 112);
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kBerries), 2);
}

TEST_F(ItemScreenTest, ACompanionThatWearsNoArmourLeavesThePieceInTheBag) {
  TeammateData* mate = companion(false, {kKnife});
  MaterialRef cap = carryApart(kCap, 1);
  BagView* bag = openBag();
  // Points the panel's actions at the companion instead of the player. Both fields must be set
  // before the piece is pressed.
  bag->m_isRole = false;
  bag->teamData = mate;
  pressInBag(bag, cap);
  bag->keyEquipMaterial();
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kCap), 1);
  EXPECT_FALSE(cap->wear()->m_isUsed);
  // A refusal must come before the piece is moved: it stays in the bag, is not registered in the
  // storehouse and is not marked as used.
  EXPECT_FALSE(playerMaterialManager::getMaterialById(cap->m_idx));
  EXPECT_EQ(mate->getCurUsedEquipIdx(0), -1);
}

TEST_F(ItemScreenTest, AtHomeACompanionRefusesAWeaponItMayNotHoldNamingIt) {
  // This companion may wear armour, so its weapon list, the knife alone, is what refuses the bow.
  TeammateData* mate = companion(true, {kKnife});
  MaterialRef bow = storeApart(kBow, 1);
  StoreHouse* store = openStore(mate);
  store->keyDetail(bow);
  store->keyEquipMaterial();
  // The message is followed directly by the refused item's id, 34 for the bow.
  EXPECT_EQ(toasts(store).back(), "Equipment type does not match.34");
  EXPECT_FALSE(bow->wear()->m_isUsed);
  EXPECT_TRUE(onPage(store, Page_idx_wq, bow));
}

}  // namespace
}  // namespace inventory_test
