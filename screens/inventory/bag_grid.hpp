#pragma once
// What every screen with a grid of the carried bag shares (the bag, the pick list, the trader
// and the transfer panel): the rule that turns the bag's items into cells (full stacks of the
// record's stack size first, then the remainder; a weapon's or armour piece's durability in its
// first full cell only), the slot-count text, the row count, and the drawing of one cell with its
// children "lock", "icon", "Text", "name", "stars" (one child per star), "njdbg" and "njd" (a
// fill). Positions at or past the bag's capacity are locked cells that open the main shop.
#include <functional>
#include <string>
#include <vector>

#include "screens/inventory/slot_item.hpp"

class BagData;
class ScrollList;
class TabviewView;

namespace engine {
class GameObject;
}

namespace bag_grid {

// Slots empty cells filled from the bag's normal goods in the bag's order.
std::vector<slotItem> fillNormal(const BagData& bag);
// The same over the special goods, without durability.
std::vector<slotItem> fillTaskGoods(const BagData& bag);
// Occupied cells by ascending stars, a stable sort that stops at the first empty cell.
void sortByStars(std::vector<slotItem>& cells);
// "used/total".
std::string slotText(const BagData& bag);
// Rows for `slots` cells at `perRow` a row, plus the screen's extra rows of locked cells.
int rowCount(int slots, int perRow, int extraRows);

struct CellLook {
  bool showName = false;  // the bag and the transfer panel write "name"; the others leave it alone
};

// Draws a cell of the item (or an empty cell) and gives it the press action (none for an
// empty cell). Earlier press listeners of the cell are removed.
void drawCell(engine::GameObject* cell, const slotItem& item, std::function<void()> press, CellLook look = {});
// Draws a locked cell whose press opens the main shop through the HUD.
void drawLockedCell(engine::GameObject* cell, CellLook look = {});
// The durability fill of an item record at a durability; 0 for a record without one.
float durabilityFill(int dataId, int durability);
// The record's full durability, -1 for items that wear nothing.
int fullDurability(int dataId);

// The list asks the screen instead of its own providers: rows() for the row count and
// row(tabview, r) for the node of row r.
void useProviders(ScrollList* list, std::function<int()> rows, std::function<engine::GameObject*(TabviewView*, int)> row);
// A recycled row node of the list, or a new one from its row template.
engine::GameObject* rowNode(ScrollList* list, TabviewView* tabview, int row);
// Draws row r of a bag grid: cells of the list, locked cells past its end; press(cell) for a
// pressed occupied cell.
void drawBagRow(engine::GameObject* node, int row, int perRow, const std::vector<slotItem>& cells,
                const std::function<void(const slotItem&)>& press, CellLook look = {});

}  // namespace bag_grid
