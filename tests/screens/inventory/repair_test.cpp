// Repairing in the bag (100 points at most, a repair kit used up) and at home (to full, gold
// only): the price line, the gold that pays, the two-second bar and the presses during it.
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/weapon_data.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "player/weapon.hpp"
#include "screens/inventory/bag/bag_view.hpp"
#include "screens/inventory/storehouse/store_house.hpp"
#include "tests/screens/inventory/item_screen_fixture.hpp"

namespace inventory_test {
namespace {

// Puts its own durability and price on the weapon records, then drives the open view through the
// methods its buttons stand for and lets frames pass. What the tests compare is the durability on
// the item itself, the player's gold and the text on the panel.
class RepairTest : public ItemScreenTest {
 protected:
  // A weapon record of this full durability and price per point.
  static void price(int dataId, int full, int perPoint) {
    // The pointer shares the table's own record, so these numbers are what the view reads when it
    // works out a price. Call this before a repair panel is opened.
    auto record = item(dataId);
    record->Durability(full);
    record->costRepairMaterial(perPoint);
  }
  // The id must name a weapon record: for another kind the cast gives null, and price() writes
  // through the result.
  static std::shared_ptr<vorn::Common::WeaponData> item(int dataId) {
    return std::dynamic_pointer_cast<vorn::Common::WeaponData>(*vorn::Common::GameData::m_materialData.find(dataId));
  }
  static std::string priceLine(ItemScreen* view) {
    return view->m_resetWeapon->find("xiufu/txt_msg")->getComponent<engine::ui::Text>()->text();
  }
  static int durability(const MaterialRef& mb) { return mb->wear()->m_curDurability; }
  // The bar lasts two seconds, 120 frames at 60 a second; ten more let its end be handled.
  void waitForTheBar() { frames(130); }
  // A rod at 40 of 100, 3 gold a point, stored at home; its repair started with this much gold
  // and run for half a second.
  StoreHouse* startRodRepair(int gold) {
    // 60 points are missing at 3 gold each, so this repair costs 180. The half second at the end
    // leaves the bar running, which lets the caller press, spend or close in the middle of it.
    price(kRod, 100, 3);
    rod = storeApart(kRod, 1, 40);
    PlayerData::Gold(gold);
    StoreHouse* store = openStore();
    store->keyDetail(rod);
    store->showResetPancel();
    store->useResetDj();
    frames(30);
    return store;
  }
  MaterialRef rod;
};

TEST_F(RepairTest, TheBagRestoresAHundredPointsForTheWholePriceAndUsesUpAKit) {
  price(kKnife, 300, 2);
  // 150 of 300 points are missing at 2 gold each: the price line says 300 gold, although a repair
  // in the bag gives back no more than 100 points.
  MaterialRef knife = wearWeapon(0, kKnife, 150);
  PlayerData::m_bagData.addMaterial(kRepairKit, 2, nullptr);
  PlayerData::Gold(1000);
  BagView* bag = openBag();
  bag->showDetail(knife);
  EXPECT_TRUE(bag->m_detailPanel->find("bg/isEquip")->activeSelf());
  bag->showResetPancel();
  EXPECT_EQ(priceLine(bag), "Repair: 300 gold, 150 durability missing");
  bag->useResetDj();
  EXPECT_TRUE(bag->m_loadPanel->activeSelf());
  EXPECT_EQ(PlayerData::Gold(), 1000);  // gold is taken at the end
  waitForTheBar();
  EXPECT_FALSE(bag->m_loadPanel->activeSelf());
  EXPECT_FALSE(bag->m_resetWeapon->activeSelf());
  // 150 + 100 = 250, not 300, while the gold falls by the price of all 150 points: 1000 - 300 =
  // 700.
  EXPECT_EQ(durability(knife), 250);
  EXPECT_EQ(PlayerData::Gold(), 700);
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kRepairKit), 1);
  EXPECT_EQ(toasts(bag).back(), "Repairing successful，current durability：250/300");
}

TEST_F(RepairTest, GoldBelowThePriceStartsNoBarAndGoldEqualToItRepairs) {
  price(kKnife, 300, 2);
  MaterialRef knife = wearWeapon(0, kKnife, 150);
  // One gold short of the 300 that 150 points cost.
  PlayerData::Gold(299);
  BagView* bag = openBag();
  bag->showDetail(knife);
  bag->showResetPancel();
  bag->useResetDj();
  EXPECT_EQ(toasts(bag).back(), "Need more gold!");
  EXPECT_FALSE(bag->m_loadPanel->activeSelf());
  PlayerData::Gold(300);
  // The refusal left the panel usable: the same press works once the gold is there, without
  // choosing the knife again.
  bag->useResetDj();
  waitForTheBar();
  EXPECT_EQ(durability(knife), 250);
  EXPECT_EQ(PlayerData::Gold(), 0);
}

TEST_F(RepairTest, AtHomeASwordIsRepairedToFullForGoldOnly) {
  price(kRod, 100, 3);
  rod = storeApart(kRod, 1, 40);
  // This kit is here to be left alone: the count after the repair must still be 1.
  PlayerData::m_bagData.addMaterial(kRepairKit, 1, nullptr);
  PlayerData::Gold(500);
  StoreHouse* store = openStore();
  store->keyDetail(rod);
  store->showResetPancel();
  EXPECT_EQ(priceLine(store), "Repair: 180 gold, 60 durability missing");
  store->useResetDj();
  waitForTheBar();
  // All 60 points come back, with no limit of 100 points in play, and 500 - 60 x 3 = 320 gold is
  // left.
  EXPECT_EQ(durability(rod), 100);
  EXPECT_EQ(PlayerData::Gold(), 320);
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kRepairKit), 1);
  EXPECT_EQ(toasts(store).back(), "Repairing successful，current weapon durability：100/100");
}

TEST_F(RepairTest, PressesDuringTheBarChangeNothingAndTheEndAsksForTheGoldAgain) {
  StoreHouse* store = startRodRepair(400);
  // Half a second into the bar come a second start, another choice and an exit. The panel must
  // stay open and the choice stay at 0, or the running repair would end on something other than
  // what it began with.
  store->useResetDj();
  store->selectResetNum(1);
  store->keyExitResetPancel();
  EXPECT_TRUE(store->m_resetWeapon->activeSelf());
  EXPECT_EQ(store->m_selectResetDj, 0);
  waitForTheBar();
  // 400 - 180 = 220; a second start that counted would have left 40.
  EXPECT_EQ(PlayerData::Gold(), 220);  // one price, once

  // Worn down again so that the price is 180 once more. The 220 gold left covers it, so the bar
  // does start, and the gold is short at its end alone.
  rod->wear()->m_curDurability = 40;
  store->showResetPancel();
  store->useResetDj();
  PlayerData::Gold(100);  // spent elsewhere while the bar runs
  waitForTheBar();
  EXPECT_EQ(toasts(store).back(), "Need more gold!");
  EXPECT_EQ(durability(rod), 40);
  EXPECT_EQ(PlayerData::Gold(), 100);
}

TEST_F(RepairTest, AScreenClosedDuringTheBarRepairsNothing) {
  // The wait then runs past the moment the bar would have ended, so a repair that outlived its
  // screen would show in the rod or the gold.
  startRodRepair(400)->keyExit();
  waitForTheBar();
  EXPECT_EQ(durability(rod), 40);
  EXPECT_EQ(PlayerData::Gold(), 400);
}

TEST_F(RepairTest, TheFirstLookAtTheCrowbarAtHomeCompletesTheRepairLesson) {
  PlayerData::removetTeach(teachIdx_Repair);
  // Both items are stored with the same wear, so the difference in the equip mark comes from which
  // item it is and not from its durability.
  MaterialRef knife = storeApart(kKnife, 1, 20);
  MaterialRef crowbar = storeApart(kCrowbar, 1, 20);
  StoreHouse* store = openStore();
  store->keyDetail(knife);
  EXPECT_FALSE(store->m_detailPanel->find("bg/isEquip")->activeSelf());  // only the crowbar's, until the lesson is done
  store->keyDetail(crowbar);
  EXPECT_TRUE(PlayerData::isTeachComplete(teachIdx_Repair));
  EXPECT_TRUE(store->m_detailPanel->find("bg/isEquip")->activeSelf());
}

}  // namespace
}  // namespace inventory_test
