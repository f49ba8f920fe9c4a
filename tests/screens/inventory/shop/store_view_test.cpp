// The main shop's tabs, owned marks, buying, buy animations and its listeners.
#include <gtest/gtest.h>

#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "screens/inventory/shop/shop_goods.hpp"
#include "tests/screens/inventory/shop/store_fixture.hpp"
#include "world/control/game_control.hpp"

using vorn::Common::GameData;
using vorn::Common::ShopItem;

namespace shop_test {
namespace {

void own(int item) { playerMaterialManager::AddMaterial(item, 1); }

// Fills in just what the ownership rule is tested on; the other fields keep their defaults.
ShopItem good(int id, int isOnly, std::vector<int> commIds = {}) {
  ShopItem g;
  g.id = id;
  g.isOnly = isOnly;
  g.commIds = std::move(commIds);
  return g;
}

TEST_F(StoreFixture, AGoodIsOwnedByItsBitOrByAnItemItNames) {
  struct Case {
    const char* name;
    ShopItem good;
    int shopIndex;
    std::vector<int> stored;
    bool owned;
  };
  // A one-time good is owned by the bit of its id in ShopIndex, counted within 32: id 34 falls on
  // bit 34 - 32 = 2, the same as id 2. A repeatable good ignores the bits, so even ~0 does not
  // make it owned; it needs one of the items it names in the player's store.
  const std::vector<Case> cases = {
      {"one-time, its bit set", good(2, 1), 1 << 2, {}, true},
      {"one-time, another bit", good(2, 1), 1 << 3, {}, false},
      {"one-time, 32 ids on: the same bit", good(34, 1), 1 << 2, {}, true},
      {"repeatable, its blueprint stored", good(7, 0, {156}), 0, {156}, true},
      {"repeatable, another item stored", good(7, 0, {156}), 0, {157}, false},
      {"repeatable, naming nothing", good(17, 0), ~0, {156}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Items and bits are both set afresh, or an item from one case would make the next good owned.
    playerMaterialManager::reset();
    PlayerData::ShopIndex = c.shopIndex;
    for (int item : c.stored) own(item);
    EXPECT_EQ(shop_goods::owned(c.good), c.owned);
  }
}

TEST(ShopGoodsNames, ARowColoursThePartFromTheFirstBracketToTheNext) {
  struct Case {
    const char* name;
    const char* row;
  };
  // The colour runs from the first bracket up to the next opening one or the end of the name. What
  // follows a second bracket is left out, so "(Old)" does not appear in the row.
  const Case cases[] = {
      {"Riot Helmet Blueprint", "Riot Helmet Blueprint"},
      {"Power Hammer (Electric) Blueprint", "Power Hammer <color=#C29342>(Electric) Blueprint</color>"},
      {"Axe (Fire) (Old)", "Axe <color=#C29342>(Fire) </color>"},
  };
  for (const Case& c : cases) EXPECT_EQ(shop_goods::rowName(c.name), c.row) << c.name;
  EXPECT_EQ(shop_goods::priceText(100), "100");
}

TEST_F(StoreFixture, OwnedGoodsShowTheirStampInPlaceOfTheBuyButton) {
  // Good 2 is owned through its bit and good 7 through item 156. Both are set before the shop
  // opens, so its first drawing already has to show them.
  PlayerData::ShopIndex = 1 << 2;
  own(156);
  open();
  EXPECT_TRUE(active(goodPath(2, true) + "/haveSell"));
  EXPECT_FALSE(active(goodPath(2, true) + "/bg/buy_but"));
  EXPECT_TRUE(active(goodPath(1, true) + "/bg/buy_but"));
  // The price can be read although its button is hidden, as text() does not ask whether a node is
  // active.
  EXPECT_EQ(text(goodPath(2, true) + "/bg/buy_but/price_txt"), "500");
  shop->showShopItem(shopType_weapon, true);
  // The rows of the new tab are looked at after a frame has passed.
  frames(1);
  EXPECT_TRUE(active(goodPath(7, false) + "/haveSell"));
  EXPECT_TRUE(active(goodPath(8, false) + "/bg/buy_but"));
  EXPECT_EQ(text(goodPath(7, false) + "/bg/namebg/name_txt"),
            "Power Hammer <color=#C29342>(Electric) Blueprint</color>");
}

TEST_F(StoreFixture, GoldEqualToThePriceBuysAndOneLessIsRefused) {
  open();
  // One below the price of 500: the refusal must leave the gold whole and hand out nothing.
  PlayerData::Gold(499);
  shop->buyCommodity(2);
  EXPECT_EQ(PlayerData::Gold(), 499);
  EXPECT_FALSE(playerMaterialManager::getMaterialByDataID(241));
  EXPECT_EQ(toasts(), std::vector<std::string>{"Insufficient fund"});
  PlayerData::Gold(500);
  shop->buyCommodity(2);
  EXPECT_EQ(PlayerData::Gold(), 0);
  // This good holds two items, and one purchase has to bring both.
  EXPECT_TRUE(playerMaterialManager::getMaterialByDataID(241));
  EXPECT_TRUE(playerMaterialManager::getMaterialByDataID(231));
  frames(1);
  // The redraw of the gold broadcast marks it owned at once.
  EXPECT_TRUE(active(goodPath(2, true) + "/haveSell"));
  EXPECT_EQ(text("Panel/tabs/goldBg/gold"), "0");
}

TEST_F(StoreFixture, AGiftShowsACellForEachOfItsContents) {
  ShopItem gift;
  gift.id = 90;
  gift.name = "Gift";
  gift.shopType = shopType_gift;
  gift.buyType = 1;
  gift.price = 10;
  gift.rewardIds = {52, 60};
  gift.rewardNums = {3, 2};
  // Added to the static table before the shop opens; the next SetUp clears the table, so the gift
  // stays in this test.
  GameData::m_shopItemData.tryAdd(gift.id, gift);
  open();
  shop->showShopItem(shopType_gift, true);
  frames(1);
  // Cells are named by their index in the reward lists. Two contents light cells 0 and 1 and leave
  // 2 dark, and cell 1 shows the second number, 2.
  const std::string cells = goodPath(90, false) + "/bg/detailPanel/";
  EXPECT_TRUE(active(cells + "0"));
  EXPECT_TRUE(active(cells + "1"));
  EXPECT_FALSE(active(cells + "2"));
  EXPECT_EQ(text(cells + "1/Text"), "2");
  EXPECT_FALSE(active("Panel/Panel (1)/empty"));
}

TEST_F(StoreFixture, TabsWithNothingForGoldSaySoAndTheFreeCoinTabStaysSelectable) {
  open();
  shop->m_button_freeCoin->onClick.invoke();
  EXPECT_TRUE(active("Panel/bg"));
  EXPECT_FALSE(shop->m_button_freeCoin->interactable());
  shop->m_button_hot->onClick.invoke();
  EXPECT_FALSE(active("Panel/bg"));
  EXPECT_FALSE(shop->m_button_hot->interactable());
  // The selected tab alone is locked. The free-coin tab is in this list because it was locked a
  // moment ago and has to open again when another tab is chosen.
  for (auto* tab : {shop->m_button_weapon.get(), shop->m_button_equip.get(), shop->m_button_supply.get(),
                    shop->m_button_coin.get(), shop->m_button_freeCoin.get(), shop->m_button_daily.get()})
    EXPECT_TRUE(tab->interactable()) << tab->gameObject()->name();
  for (auto* tab : {shop->m_button_supply.get(), shop->m_button_coin.get()}) {
    tab->onClick.invoke();
    EXPECT_TRUE(active("Panel/Panel (1)/empty")) << tab->gameObject()->name();
    EXPECT_EQ(text("Panel/Panel (1)/empty"), "Nothing for sale here yet.");
  }
}

TEST_F(StoreFixture, EveryBuyAnimationPlaysOverTheViewAndGoesAtItsEnd) {
  open();
  // Counts animations by their node names among the direct children of the view, where they are
  // placed while they play.
  auto animations = [&] {
    int n = 0;
    for (size_t i = 0; i < shop->gameObject()->childCount(); ++i) {
      const std::string& name = shop->gameObject()->child(i)->name();
      n += name == "buy_goods" || name == "buy_coins" ? 1 : 0;
    }
    return n;
  };
  for (int type : {shopType_hotSell, shopType_weapon, shopType_equip, shopType_money, shopType_gift}) {
    // The broadcast carries no data: the listener picks the animation from m_buyType, so this must
    // be set first.
    shop->m_buyType = type;
    vorn::BroadcastCenter::BoradCast(GameData::BROADCAST_BuyEvent, nullptr);
    EXPECT_EQ(animations(), 1) << type;
    // Two seconds outlast each of these animations, after which its node must be gone, or the next
    // count would be 2.
    seconds(2);
    EXPECT_EQ(animations(), 0) << type;
  }
  // With -1 no kind of purchase is set, and the same broadcast must play nothing.
  shop->m_buyType = -1;
  vorn::BroadcastCenter::BoradCast(GameData::BROADCAST_BuyEvent, nullptr);
  EXPECT_EQ(animations(), 0);
}

}  // namespace
}  // namespace shop_test
