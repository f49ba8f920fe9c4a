// The cells a bag grid makes of the bag: full stacks then the remainder, durability in the first
// full cell, the sort by stars and the rows with their locked cells.
#include <gtest/gtest.h>

#include "player/player_data.hpp"
#include "player/weapon.hpp"
#include "screens/inventory/bag_grid.hpp"
#include "tests/screens/inventory/inventory_fixture.hpp"

namespace inventory_test {
namespace {

std::vector<int> counts(const std::vector<slotItem>& cells) {
  std::vector<int> out;
  for (const slotItem& c : cells)
    if (!c.empty()) out.push_back(c.m_num);
  return out;
}

TEST_F(InventoryTest, AnItemFillsFullStacksThenOneWithTheRemainder) {
  PlayerData::m_bagData.addMaterial(kWood, 110, nullptr);  // stack size 50
  const auto cells = bag_grid::fillNormal(PlayerData::m_bagData);
  ASSERT_EQ(cells.size(), 10u);
  EXPECT_EQ(counts(cells), (std::vector<int>{50, 50, 10}));
  EXPECT_TRUE(cells[3].empty());
  EXPECT_EQ(bag_grid::slotText(PlayerData::m_bagData), "3/10");
}

TEST_F(InventoryTest, EachWeaponShowsItsOwnDurability) {
  ItemAttr worn;
  worn.m_curDurability = 50;
  PlayerData::m_bagData.addMaterial(kKnife, 1, &worn);
  PlayerData::m_bagData.addMaterial(kKnife, 1, nullptr);
  const auto cells = bag_grid::fillNormal(PlayerData::m_bagData);
  EXPECT_EQ(cells[0].m_Durability, 50);
  EXPECT_EQ(cells[1].m_Durability, bag_grid::fullDurability(kKnife));
  EXPECT_FLOAT_EQ(bag_grid::durabilityFill(kKnife, 50), 50.0f / bag_grid::fullDurability(kKnife));
  EXPECT_EQ(cells[2].m_Durability, -1);
}

TEST_F(InventoryTest, TheSortByStarsKeepsTheFillOrderOfEqualStars) {
  std::vector<slotItem> cells = {{kParts, -1, 1, 1}, {kWood, -1, 1, 2}, {kStone, -1, 1, 3}, {kLeather, -1, 1, 4}, {}};
  bag_grid::sortByStars(cells);  // stars 3, 1, 1, 2
  EXPECT_EQ(cells[0].m_mbIdx, 2);
  EXPECT_EQ(cells[1].m_mbIdx, 3);
  EXPECT_EQ(cells[2].m_mbIdx, 4);
  EXPECT_EQ(cells[3].m_mbIdx, 1);
  EXPECT_TRUE(cells[4].empty());
}

TEST_F(InventoryTest, RowsCoverTheSlotsAndTheScreensExtraRows) {
  EXPECT_EQ(bag_grid::rowCount(10, 4, 2), 5);  // the bag: 20 positions, 10 locked
  EXPECT_EQ(bag_grid::rowCount(10, 5, 2), 4);  // the pick list's bag side
  EXPECT_EQ(bag_grid::rowCount(10, 4, 1), 4);  // the trader
  EXPECT_EQ(bag_grid::rowCount(11, 4, 0), 3);  // eleven offers
}

}  // namespace
}  // namespace inventory_test
