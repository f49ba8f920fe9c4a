// Loading ammunition through the bag's and the storehouse's choosers, with arrows in stacks of 20:
// the entries a stack makes, where each chooser sits, the shots that go back first, the bag that
// has no room for them, and the shots that are neither made nor lost.
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/common/game_data.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "screens/inventory/ammo/ammo_chooser.hpp"
#include "screens/inventory/ammo/ammo_loading.hpp"
#include "screens/inventory/bag/bag_view.hpp"
#include "screens/inventory/storehouse/store_house.hpp"
#include "tests/screens/inventory/item_screen_fixture.hpp"

namespace inventory_test {
namespace {

using Entries = std::vector<std::string>;

// Works on the bag and the storehouse through their common base ItemScreen, so the same helpers
// read the chooser of either one.
class AmmunitionTest : public ItemScreenTest {
 protected:
  void SetUp() override {
    ItemScreenTest::SetUp();
    // Changes the shared item records, so the stack size holds for both stores. It has to be set
    // before any arrows are added, because the expected entries depend on it. Both ids must exist
    // in the table.
    for (int id : {kArrow, kFireArrow}) vorn::Common::GameData::m_materialData.find(id)->get()->m_Capacity = 20;
  }
  static void load(int slot, int dataId, int count) {
    // Writes the slot directly. Shots loaded this way are taken from no store, so they add to the
    // total.
    PlayerData::m_curUsedBullet[static_cast<size_t>(slot)] = dataId;
    PlayerData::setCurUsedBulletNum(slot, count);
  }
  static engine::GameObject* chooser(ItemScreen* view) { return ammo_chooser::scrollView(view->m_selectedBulletPanel.get()); }
  static engine::GameObject* content(ItemScreen* view) { return ammo_chooser::content(view->m_selectedBulletPanel.get()); }
  static bool fitterOn(ItemScreen* view) { return content(view)->getComponent<engine::ui::ContentSizeFitter>()->enabled(); }
};

TEST_F(AmmunitionTest, FortyFiveArrowsAreEntriesOfTwentyTwentyAndFiveAndEachLoadsItsOwn) {
  wearWeapon(2, kBow);
  PlayerData::m_bagData.addMaterial(kArrow, 45, nullptr);
  BagView* bag = openBag();
  bag->keyChangeBullet(2);
  // 45 arrows in stacks of 20 give 20, 20 and 5. Nothing is loaded yet, so there is no unload
  // entry.
  EXPECT_EQ(chooserEntries(bag), (Entries{"20", "20", "5"}));
  EXPECT_FLOAT_EQ(chooser(bag)->transform().localPosition().y, -59);
  // The count passed is that of the chosen entry. Choosing the 5 takes only that remainder and
  // leaves 40 in the bag.
  bag->keyEquipBullet(2, kArrow, 5);
  EXPECT_EQ(PlayerData::m_curUsedBullet[2], kArrow);
  EXPECT_EQ(PlayerData::getCurUsedBulletNum(2), 5);
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kArrow), 40);
  EXPECT_FALSE(bag->m_selectedBulletPanel->activeSelf());
}

TEST_F(AmmunitionTest, TheShotsLoadedBeforeGoBackFirst) {
  wearWeapon(0, kBow);
  load(0, kFireArrow, 12);
  PlayerData::m_bagData.addMaterial(kArrow, 45, nullptr);
  BagView* bag = openBag();
  bag->keyChangeBullet(0);
  // The 12 fire arrows in the slot add the unload entry after the stacks.
  EXPECT_EQ(chooserEntries(bag), (Entries{"20", "20", "5", "unload"}));
  bag->keyEquipBullet(0, kArrow, 20);
  EXPECT_EQ(PlayerData::m_curUsedBullet[0], kArrow);
  EXPECT_EQ(PlayerData::getCurUsedBulletNum(0), 20);
  // The 12 fire arrows return to the bag as a stack of their own, and the arrows drop from 45 to
  // 25.
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kFireArrow), 12);
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kArrow), 25);
}

TEST_F(AmmunitionTest, AFullBagWithoutAPartlyFilledStackRefusesLoadingAndUnloading) {
  wearWeapon(0, kBow);
  load(0, kFireArrow, 12);
  PlayerData::m_bagData.addMaterial(kArrow, 40, nullptr);  // two full slots
  // With the two slots of arrows this fills all ten. The 12 fire arrows have neither a free slot
  // nor a stack of their kind to join.
  fillSlotsWithStone(8);
  ASSERT_EQ(PlayerData::m_bagData.getEmptySlots(), 0);
  BagView* bag = openBag();
  // Taking a full stack of 20 would free a slot, but the old shots go back first, so the load is
  // refused and nothing changes. Unloading fails for the same lack of room.
  bag->keyEquipBullet(0, kArrow, 20);
  bag->keyPutOffBullet(0);
  const std::string full = vorn::Common::GameData::getMsgByKey(TextKey::key_bagisfull);
  EXPECT_EQ(toasts(bag), (Entries{full, full}));
  EXPECT_EQ(PlayerData::m_curUsedBullet[0], kFireArrow);
  EXPECT_EQ(PlayerData::getCurUsedBulletNum(0), 12);
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kArrow), 40);
}

TEST_F(AmmunitionTest, FourStacksSwitchTheFitterOnAndThreeLeaveItOff) {
  wearWeapon(0, kBow);
  // Added as separate stacks, so each one makes its own entry.
  for (int i = 0; i < 3; ++i) carryApart(kArrow, 20);
  BagView* bag = openBag();
  bag->keyChangeBullet(0);
  EXPECT_FALSE(fitterOn(bag));
  carryApart(kFireArrow, 20);
  // The chooser is filled again on each call, so the fourth stack is counted only now. Fire arrows
  // count along with arrows.
  bag->keyChangeBullet(0);
  EXPECT_TRUE(fitterOn(bag));
}

TEST_F(AmmunitionTest, AtHomeAnEmptyChooserIsOneHundredAndEightyHighWithOnlyTheUnloadEntry) {
  wearWeapon(2, kBow);
  load(2, kArrow, 7);
  StoreHouse* store = openStore();
  store->keyChangeBullet(2);
  EXPECT_EQ(chooserEntries(store), Entries{"unload"});
  // With no stacks to list the content keeps a fixed height instead of one worked out from the
  // entries.
  EXPECT_FLOAT_EQ(engine::ui::rectOf(content(store))->sizeDelta().y, 180);
  EXPECT_FLOAT_EQ(chooser(store)->transform().localPosition().y, -50);
  storeApart(kArrow, 45);
  store->keyChangeBullet(2);
  EXPECT_EQ(chooserEntries(store), (Entries{"20", "20", "5", "unload"}));
  const float entry = engine::ui::rectOf(content(store)->child(content(store)->childCount() - 1))->height();
  // The factor is three although four entries are listed, the fourth being unload. With entries 50
  // high the content would be 3 * 54 + 10 = 172.
  EXPECT_FLOAT_EQ(engine::ui::rectOf(content(store))->sizeDelta().y, 3 * (entry + 4) + 10);
}

TEST_F(AmmunitionTest, ARodListsOnlyBait) {
  wearWeapon(1, kRod);
  storeApart(kArrow, 20);
  storeApart(kBait, 5);
  StoreHouse* store = openStore();
  store->keyChangeBullet(1);
  // The arrows are stored but do not fit a rod. With nothing loaded there is no unload entry
  // either.
  EXPECT_EQ(chooserEntries(store), Entries{"5"});
}

TEST_F(AmmunitionTest, AtHomeLoadingRebuildsThePagesAndAStackGoneMeanwhileLoadsNothing) {
  wearWeapon(0, kBow);
  load(0, kFireArrow, 7);
  // The reference is kept so that exactly this stack can be removed while the chooser is open.
  MaterialRef arrows = storeApart(kArrow, 20);
  StoreHouse* store = openStore();
  store->keyChangeBullet(0);
  playerMaterialManager::RemoveMaterial(arrows);  // used up elsewhere while the chooser is open
  store->keyEquipBullet(0, kArrow, 20);
  // The missing stack must be noticed before the old shots are sent back, or the slot would end up
  // empty. The seven fire arrows stay loaded.
  EXPECT_EQ(PlayerData::m_curUsedBullet[0], kFireArrow);
  EXPECT_EQ(PlayerData::getCurUsedBulletNum(0), 7);
  EXPECT_EQ(playerMaterialManager::getMaterialNumByMaterialDataIdx(kArrow), 0);

  storeApart(kArrow, 20);
  store->keyEquipBullet(0, kArrow, 20);
  EXPECT_EQ(PlayerData::getCurUsedBulletNum(0), 20);
  // The seven fire arrows are back, and the rebuilt page shows their stack and no arrows.
  const auto& page = store->m_materials[Page_idx_wq];
  ASSERT_EQ(page.size(), 1u);
  EXPECT_EQ(page[0]->m_matIdx, kFireArrow);
  EXPECT_EQ(page[0]->m_num, 7);
}

// Every chooser only moves shots between its store and the slots.
TEST_F(AmmunitionTest, ShotsAreNeitherMadeNorLostByLoadsSwapsAndUnloads) {
  wearWeapon(0, kBow);
  wearWeapon(1, kBow);
  PlayerData::m_bagData.addMaterial(kArrow, 45, nullptr);
  storeApart(kArrow, 33);
  // The starting total is 45 carried and 33 stored, 78 arrows. It is taken before any load, and
  // both checks below compare with it.
  const int arrows = allShots(kArrow);
  BagView* bag = openBag();
  bag->keyEquipBullet(0, kArrow, 20);
  bag->keyEquipBullet(1, kArrow, 20);
  // The slot's 20 go back before the 5 are taken. The bag runs 45, 25, 5, then 20 after this swap
  // and 40 after the unload, with 5 left in slot 0.
  bag->keyEquipBullet(0, kArrow, 5);
  bag->keyPutOffBullet(1);
  EXPECT_EQ(allShots(kArrow), arrows);
  // The bag is closed and a frame run before the storehouse opens. Slot 0 keeps its 5 arrows, so
  // the storehouse starts with a weapon loaded from the bag.
  bag->keyExit();
  frames(1);
  StoreHouse* store = openStore();
  store->keyEquipBullet(1, kArrow, 20);
  // A swap within one kind: the store goes from 33 to 13 with the first load, back to 33 as the 20
  // return, then to 20 as 13 are taken.
  store->keyEquipBullet(1, kArrow, 13);
  store->keyEquipBullet(0, kArrow, 50);  // more than the stack holds: only what is there loads
  store->keyPutOffBullet(1);
  EXPECT_EQ(allShots(kArrow), arrows);
}

}  // namespace
}  // namespace inventory_test
