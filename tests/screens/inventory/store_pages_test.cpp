// The storehouse's pages: where each stored instance is shown, what "(N)" counts, and the
// stable order by stars.
#include <gtest/gtest.h>

#include "player/player_material_manager.hpp"
#include "player/weapon.hpp"
#include "screens/inventory/store_pages.hpp"
#include "tests/screens/inventory/inventory_fixture.hpp"

namespace inventory_test {
namespace {

enum : int { kArrow = 9, kBait = 10, kJacket = 38, kBlueprint = 151, kPass = 241, kBattery = 23, kHerbPaste = 61 };

std::vector<int> dataIds(const store_pages::PageList& page) {
  std::vector<int> out;
  for (const MaterialRef& mb : page) out.push_back(mb->m_matIdx);
  return out;
}

store_pages::PageTable pagesNow(int* total) { return store_pages::fill(playerMaterialManager::AllMaterals(), total); }

void wearFirst(int dataId) {
  for (auto& [idx, mb] : playerMaterialManager::AllMaterals())
    if (mb->m_matIdx == dataId) return void(mb->wear()->m_isUsed = true);
}

TEST_F(InventoryTest, AnEmptyStorehouseHasNothingOnAnyPage) {
  int total = -1;
  const auto pages = pagesNow(&total);
  EXPECT_EQ(store_pages::totalText(total), "(0)");
  for (const auto& page : pages) {
    EXPECT_TRUE(page.empty());
    EXPECT_EQ(store_pages::rowCount(page.size(), 4), 0);
  }
}

TEST_F(InventoryTest, EachInstanceGoesToItsPageAndCountsAsItsRulesSay) {
  playerMaterialManager::AddMaterial(kArrow, 30);      // one entry, whatever its count
  playerMaterialManager::AddMaterial(kBait, 5);        // bait for the rod: other
  playerMaterialManager::AddMaterial(kKnife, 2);       // one worn, one not
  playerMaterialManager::AddMaterial(kJacket, 1);      // worn
  playerMaterialManager::AddMaterial(kBerries, 4);
  playerMaterialManager::AddMaterial(kHerbPaste, 3);
  playerMaterialManager::AddMaterial(kWood, 7);
  playerMaterialManager::AddMaterial(kBlueprint, 1);   // neither shown nor counted
  playerMaterialManager::AddMaterial(kPass, 1);        // the same for a special item
  wearFirst(kKnife);
  wearFirst(kJacket);
  int total = 0;
  const auto pages = pagesNow(&total);
  EXPECT_EQ(dataIds(pages[Page_idx_wq]), (std::vector<int>{kArrow, kKnife}));
  EXPECT_EQ(pages[Page_idx_wq][0]->m_num, 30);
  EXPECT_FALSE(pages[Page_idx_wq][1]->wear()->m_isUsed);
  EXPECT_TRUE(pages[Page_idx_zb].empty());
  EXPECT_EQ(dataIds(pages[Page_idx_sw]), std::vector<int>{kBerries});
  EXPECT_EQ(dataIds(pages[Page_idx_yc]), std::vector<int>{kHerbPaste});
  EXPECT_EQ(dataIds(pages[Page_idx_qt]), (std::vector<int>{kBait, kWood}));  // both one star: storehouse order
  // 30 arrows, 5 baits, both knives, the worn jacket, 4 berries, 3 pastes, 7 wood.
  EXPECT_EQ(store_pages::totalText(total), "(52)");
}

TEST_F(InventoryTest, APageListsFewerStarsFirstAndKeepsTheStorehouseOrderOfEqualStars) {
  // Stars 3, 1, 2, 1, 3, all on the page of other items.
  for (int id : std::vector<int>{kParts, kWood, kLeather, kStone, kBattery}) playerMaterialManager::AddMaterial(id, 1);
  const auto pages = pagesNow(nullptr);
  EXPECT_EQ(dataIds(pages[Page_idx_qt]), (std::vector<int>{kWood, kStone, kLeather, kParts, kBattery}));
  EXPECT_EQ(store_pages::rowCount(pages[Page_idx_qt].size(), 4), 2);
}

TEST_F(InventoryTest, TheSortLeavesEverythingFromAnEntryWithoutDataInPlace) {
  store_pages::PageList page;
  for (int id : std::vector<int>{kParts, kWood, -1, kBattery, kStone}) {
    auto mb = std::make_shared<MaterialBase>();
    mb->m_matIdx = id;
    page.push_back(mb);
  }
  store_pages::sortSlot(page);
  EXPECT_EQ(dataIds(page), (std::vector<int>{kWood, kParts, -1, kBattery, kStone}));
}

}  // namespace
}  // namespace inventory_test
