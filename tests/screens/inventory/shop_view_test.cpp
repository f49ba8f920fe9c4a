// The trader screen: the count stepper, barter and gold, the deals the screen refuses, and its
// labels in the current language.
#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "framework/ui/ui_manager.hpp"
#include "framework/ui/ui_param.hpp"
#include "player/player_data.hpp"
#include "screens/inventory/shop_view.hpp"
#include "tests/screens/inventory/inventory_fixture.hpp"
#include "world/npc/npc_script.hpp"

namespace inventory_test {
namespace {

// An offer without needs is sold for gold alone, and one with price 0 is for barter alone. The
// step is both the count a deal starts at and how far one press moves it; goes marks an offer that
// leaves the list when sold out.
NpcMateriaRef offer(int id, float stock, int price, int step, std::vector<MateriaPairs> needs = {}, bool goes = false) {
  auto o = std::make_shared<NpcMateria>();
  o->m_owned = MateriaPairs{id, stock, goes};
  o->m_need = std::move(needs);
  o->price = price;
  o->addNum = step;
  return o;
}

// Opens the screen on a trader built from the test's own offers and keeps that trader, so that a
// test can check the stock as well as the bag.
class ShopViewTest : public InventoryTest {
 protected:
  ShopView* open(std::vector<NpcMateriaRef> offers) {
    npc = engine::createGameObject("trader")->addComponent<NpcScript>();
    // The offers are in place before the screen is loaded, since it picks its first offer and
    // count when it opens.
    npc->m_npcMaterias = std::move(offers);
    frames(1);
    auto param = std::make_shared<vorn::UI::uiParam>();
    // The screen finds its trader under this key.
    param->PutObjectValue("NpcScript", engine::Ref<NpcScript>(npc));
    auto* view = dynamic_cast<ShopView*>(vorn::UI::UIManager::LoadDialg(vorn::UI::ui_view_dialg_shopView, param));
    EXPECT_NE(view, nullptr);
    frames(1);
    return view;
  }
  NpcScript* npc = nullptr;
};

TEST_F(ShopViewTest, EveryLabelFollowsTheCurrentLanguage) {
  for (vorn::res_Location language : {vorn::res_Location_en, vorn::res_Location_ch}) {
    SCOPED_TRACE(language == vorn::res_Location_en ? "English" : "Chinese");
    speak(language);
    ShopView* view = open({offer(kWood, 8, 1, 5)});
    ASSERT_TRUE(view);
    // Labels are compared after a frame with the panel shown, so its texts are there to be read.
    view->gameObject()->find("Canvas/detail")->setActive(true);  // as when it is first shown
    frames(1);
    expectLabels(view->gameObject(), language,
                 {{"Canvas/Body/offersTitle", "key_itemScreen_goods"},
                  {"Canvas/Body/bagTitle", "key_bag"},
                  {"Canvas/Body/dealBg/needBg/btn/btnChange/Text", "key_Exchange"},
                  {"Canvas/Body/btn_exit/Text", "key_bag_close"},
                  {"Canvas/detail/bg/btn_remove/Text", "key_remove"},
                  {"Canvas/detail/bg/btn_close/Text", "key_bag_close"}});
    // Closed before the next round, so that the other language is tested on a newly opened screen.
    vorn::UI::UIManager::DestoryCurActived();
    frames(1);
  }
}

TEST_F(ShopViewTest, TheCountMovesInStepsUpToTheStock) {
  ShopView* view = open({offer(kWood, 8, 1, 5), offer(kStone, 3, 1, 2)});
  // The wood starts at its step of 5; one press would make 10 and stops at the stock of 8.
  EXPECT_EQ(view->m_dealNum, 5);
  view->stepUp();
  EXPECT_EQ(view->m_dealNum, 8);
  // Another offer starts again from its own step: 2, then 4 cut to the stock of 3, then 3 - 2 = 1.
  view->ChooseItem(kStone, 3);
  EXPECT_EQ(view->m_dealNum, 2);
  view->stepUp();
  EXPECT_EQ(view->m_dealNum, 3);
  view->stepDown();
  EXPECT_EQ(view->m_dealNum, 1);
}

TEST_F(ShopViewTest, GoldThatExactlyPaysIsEnough) {
  ShopView* view = open({offer(kWood, 10, 4, 1)});
  view->stepUp();  // 2 wood: 8 gold
  // One gold short of 2 x 4 = 8: no wood may change hands.
  PlayerData::Gold(7);
  view->GoldBuyItem();
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kWood), 0);
  PlayerData::Gold(8);
  view->GoldBuyItem();
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kWood), 2);
  EXPECT_EQ(PlayerData::Gold(), 0);
  // The trader's stock falls with the sale: 10 - 2 = 8.
  EXPECT_EQ(npc->getMateria(kWood)->m_owned.m_MateriaNum, 8);
}

TEST_F(ShopViewTest, BarterTakesTheGoodsAskedRoundedUpOnce) {
  struct Case {
    float perUnit;
    int count, held, bought, left;
  };
  // The total is rounded, not the price of one piece: 0.5 x 3 = 1.5 asks for 2 wood, where
  // rounding each piece would ask for 3. Holding 1 buys nothing and keeps the wood; holding 2 buys
  // all three.
  for (const Case& c : {Case{2, 3, 5, 0, 5}, Case{2, 3, 6, 3, 0}, Case{0.5f, 3, 1, 0, 1}, Case{0.5f, 3, 2, 3, 0}}) {
    PlayerData::m_bagData.clear();
    PlayerData::m_bagData.addMaterial(kWood, c.held, nullptr);
    ShopView* view = open({offer(kBerries, 10, 1, 1, {MateriaPairs{kWood, c.perUnit, false}})});
    // Set directly, so that the case does not depend on the stepper.
    view->m_dealNum = c.count;
    view->BuyItem();
    EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kBerries), c.bought) << c.perUnit << " x " << c.count;
    EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kWood), c.left) << c.perUnit << " x " << c.count;
    // The screen is closed before the next case opens one on a new trader.
    vorn::UI::UIManager::DestoryTopWithType(vorn::UI::ui_view_dialg_shopView);
    frames(1);
  }
}

TEST_F(ShopViewTest, NoDealGivesGoodsForNothing) {
  // Bait sold for gold only, and a pickaxe bartered only: the other deal of each is refused.
  PlayerData::Gold(100);
  // The berries name no goods to barter and the knife has a price of 0. Taken as it stands, either
  // would make the other deal free.
  ShopView* view = open({offer(kBerries, 10, 3, 5), offer(kKnife, 1, 0, 1, {MateriaPairs{kWood, 6, false}})});
  view->BuyItem();
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kBerries), 0);
  view->ChooseItem(kKnife, 1);
  view->GoldBuyItem();
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kKnife), 0);
  EXPECT_EQ(npc->getMateria(kKnife)->m_owned.m_MateriaNum, 1);
  EXPECT_EQ(PlayerData::Gold(), 100);
}

TEST_F(ShopViewTest, ACountAboveTheStockIsRefused) {
  ShopView* view = open({offer(kWood, 3, 1, 1)});
  PlayerData::Gold(100);
  // Written past the stepper, which would stop at 3: the deal has to compare the count with the
  // stock itself.
  view->m_dealNum = 4;
  view->GoldBuyItem();
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kWood), 0);
  EXPECT_EQ(PlayerData::Gold(), 100);
}

TEST_F(ShopViewTest, WeaponsAndArmourAreSoldOneAtATime) {
  // Five in stock and a step of 2 would allow more, but for a knife the count starts at 1 and
  // stays there.
  ShopView* view = open({offer(kKnife, 5, 10, 2)});
  EXPECT_EQ(view->m_dealNum, 1);
  view->stepUp();
  EXPECT_EQ(view->m_dealNum, 1);
}

TEST_F(ShopViewTest, APartlyFilledStackCountsAsRoom) {
  // Nine slots of stone and one of wood leave no slot empty, so the 5 wood bought must go onto the
  // open stack: 10 + 5 = 15, well below 50.
  fillSlotsWithStone(9);
  PlayerData::m_bagData.addMaterial(kWood, 10, nullptr);  // the tenth slot holds 10 of 50 wood
  ASSERT_EQ(PlayerData::m_bagData.getEmptySlots(), 0);
  PlayerData::Gold(100);
  ShopView* view = open({offer(kWood, 10, 1, 5)});
  view->GoldBuyItem();
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kWood), 15);
}

TEST_F(ShopViewTest, SellingOutAnOfferThatGoesChoosesTheFirstLeft) {
  // The single wood is marked to go, so buying it removes the offer and not just its stock. The
  // screen must then move its choice to the stone, as the chosen offer is no longer the trader's.
  ShopView* view = open({offer(kWood, 1, 1, 1, {}, true), offer(kStone, 4, 1, 1)});
  PlayerData::Gold(100);
  view->GoldBuyItem();
  EXPECT_EQ(npc->getMateria(kWood), nullptr);
  ASSERT_TRUE(view->m_dealMateria);
  EXPECT_EQ(view->m_dealMateria->m_owned.m_MateriaIdx, kStone);
  EXPECT_EQ(view->m_npcSlot.size(), 4u);  // one offer and three fillers
}

}  // namespace
}  // namespace inventory_test
