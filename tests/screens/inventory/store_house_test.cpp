// The storehouse screen: it opens on the weapons page with its tab chosen, counts its pages on
// the tabs and its total beside them, and a cell the grid shows again draws its new item whole.
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/ui/scroll_list.hpp"
#include "player/player_data.hpp"
#include "screens/inventory/storehouse/store_house.hpp"
#include "tests/screens/inventory/item_screen_fixture.hpp"

namespace inventory_test {
namespace {

std::string textOf(engine::GameObject* node) { return node->getComponent<engine::ui::Text>()->text(); }

std::string tabCount(StoreHouse* store, int page) { return textOf(store->mpageBtns[static_cast<size_t>(page)]->gameObject()->findChild("txt_num")); }

TEST_F(ItemScreenTest, TheStorehouseOpensOnItsWeaponsPageAndCountsEveryPage) {
  wearWeapon(0, kKnife);
  storeApart(kBow, 1);
  storeApart(kArrow, 30);
  storeApart(kCap, 1);
  storeApart(kBerries, 4);
  StoreHouse* store = openStore();
  EXPECT_EQ(store->m_curPageIdx, Page_idx_wq);
  EXPECT_EQ(store->mpageBtns[0]->gameObject()->getComponent<engine::ui::Image>()->sprite(), store->m_spBtnSelected);
  EXPECT_EQ(textOf(store->m_numText->gameObject()), "(37)");
  EXPECT_EQ(tabCount(store, Page_idx_wq), "2");  // the bow and the arrows; the knife in hand has no cell
  EXPECT_EQ(tabCount(store, Page_idx_zb), "1");
  EXPECT_EQ(tabCount(store, Page_idx_sw), "1");
  EXPECT_EQ(store->ScrollCellNum(), 1);

  store->mpageBtns[Page_idx_sw]->onClick.invoke();
  EXPECT_EQ(store->m_curPageIdx, Page_idx_sw);
  EXPECT_EQ(store->mpageBtns[0]->gameObject()->getComponent<engine::ui::Image>()->sprite(), store->m_spBtnNormal);
  store->keyPage(Page_idx_sw);  // the page shown: nothing but the click
  EXPECT_EQ(store->m_curPageIdx, Page_idx_sw);
}

TEST_F(ItemScreenTest, ACellDrawnAgainShowsItsStarsAndIsPressableForAUsableItem) {
  TeammateData* mate = companion(true, {kKnife});
  storeApart(kBow, 1);  // the companion may not hold it
  StoreHouse* store = openStore(mate);
  ScrollList* list = store->m_listView.get();
  engine::GameObject* row = store->scrollListItem(list, 0);
  ASSERT_NE(row, nullptr);
  engine::GameObject* cell = row->child(0);
  EXPECT_FALSE(cell->getComponent<engine::ui::Button>()->interactable());
  EXPECT_FALSE(row->child(1)->findChild("stars")->activeSelf());  // a blank cell

  // The row scrolls out of view and is handed out again, now for the armour page and pieces the
  // companion may wear.
  list->unUseItem.push_back(row);
  storeApart(kJacket, 1);
  store->FillData();
  store->m_materials[Page_idx_zb].push_back(store->m_materials[Page_idx_zb].front());
  store->m_curPageIdx = Page_idx_zb;
  engine::GameObject* again = store->scrollListItem(list, 0);
  ASSERT_EQ(again, row);
  for (engine::GameObject* c : {again->child(0), again->child(1)}) {
    EXPECT_TRUE(c->getComponent<engine::ui::Button>()->interactable());
    EXPECT_TRUE(c->findChild("stars")->activeSelf());
    EXPECT_TRUE(c->findChild("stars")->child(1)->activeSelf());  // the jacket has two stars
    EXPECT_FALSE(c->findChild("Text")->activeSelf());             // one piece shows no count
  }
}

}  // namespace
}  // namespace inventory_test
