/*
 * Turns the bag's goods into a flat list of cells and draws those cells into the rows of a
 * scrolling grid. A screen takes the list from fillNormal or fillTaskGoods, hooks up its scroll
 * list with useProviders, then answers a row request with rowNode followed by drawBagRow, which
 * passes each child to drawCell or drawLockedCell. No state is kept here between calls: the screen
 * owns the cells, and item records are looked up by data id in GameData::m_materialData at each
 * draw.
 */
#include "screens/inventory/bag_grid.hpp"

#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/ui/scroll_list.hpp"
#include "framework/common/equip_data.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/weapon_data.hpp"
#include "player/bag_data.hpp"
#include "player/equip.hpp"
#include "player/weapon.hpp"
#include "player/world_links.hpp"
#include "screens/hud/game_view.hpp"

using vorn::Common::GameData;

namespace bag_grid {
namespace {

// Children shown for an occupied cell and hidden for an empty or locked one; "name" is skipped
// unless the screen's CellLook asks for it.
const char* const kContent[] = {"icon", "Text", "name", "njdbg", "njd", "stars"};

void show(engine::GameObject* cell, const char* child, bool visible) {
  if (engine::GameObject* go = cell->findChild(child)) go->setActive(visible);
}

template <class T>
T* part(engine::GameObject* cell, const char* child) {
  engine::GameObject* go = cell->findChild(child);
  return go ? go->getComponent<T>() : nullptr;
}

// The durability a bag item shows: a weapon's or armour piece's own wear; -1 for anything else.
int pendingDurability(MaterialBase& mb) {
  if (auto* weapon = dynamic_cast<Weapon*>(&mb)) return weapon->getDurability();
  if (auto* equip = dynamic_cast<Equip*>(&mb)) return equip->getDurability();
  return -1;
}

// Walks the goods in their own order and splits each count by the record's stack size: 70 of an
// item with stack 30 gives cells of 30, 30 and 10. Cells not reached stay empty at the end, which
// sortByStars relies on. Items without a record take no cell.
std::vector<slotItem> fill(const BagData::Goods& goods, int slots, bool withDurability) {
  std::vector<slotItem> cells(static_cast<size_t>(std::max(0, slots)));
  size_t cursor = 0;
  auto put = [&](const MaterialBase& mb, int num, int durability) {
    if (cursor >= cells.size()) return;  // never with a bag that keeps its slot count
    cells[cursor++] = slotItem{mb.m_matIdx, durability, num, mb.m_idx};
  };
  for (const auto& [idx, mb] : goods) {
    if (!mb) continue;
    const auto* record = GameData::m_materialData.find(mb->m_matIdx);
    if (!record || !*record) continue;
    const int stack = (*record)->m_Capacity;
    int n = mb->m_num;
    int durability = withDurability ? pendingDurability(*mb) : -1;
    // A stack size below 1 skips the loop before it can divide by zero; the whole count then goes
    // into one cell without durability.
    while (stack >= 1 && n / stack >= 1) {
      put(*mb, stack, durability);
      durability = -1;  // shown in the first full cell only
      n -= stack;
    }
    if (n >= 1) put(*mb, n, -1);
  }
  return cells;
}

}  // namespace

std::vector<slotItem> fillNormal(const BagData& bag) { return fill(bag.m_normalGoods, bag.Slots(), true); }

std::vector<slotItem> fillTaskGoods(const BagData& bag) { return fill(bag.m_taskGoods, bag.Slots(), false); }

void sortByStars(std::vector<slotItem>& cells) {
  auto stars = [](const slotItem& s) {
    const auto* record = GameData::m_materialData.find(s.m_Dataidx);
    return record && *record ? (*record)->m_starNum : 0;
  };
  const size_t count = cells.size();
  // Bubble sort with a strict comparison, so equal stars keep their order: 3, 1, 2 becomes 1, 2, 3
  // in the first pass. The bound is i + 1 < count because count - 1 would wrap round on an empty
  // list.
  for (size_t i = 0; i + 1 < count; ++i) {
    for (size_t j = 0; j + 1 < count - i; ++j) {
      if (cells[j].empty() || cells[j + 1].empty()) break;
      if (stars(cells[j]) > stars(cells[j + 1])) std::swap(cells[j], cells[j + 1]);
    }
  }
}

std::string slotText(const BagData& bag) { return std::to_string(bag.usedSlots()) + "/" + std::to_string(bag.Slots()); }

int rowCount(int slots, int perRow, int extraRows) {
  // Rounds up for a part-filled last row: 32 slots at 5 a row with 2 extra rows gives 6 + 1 + 2 =
  // 9.
  if (perRow <= 0) return extraRows;
  return slots / perRow + (slots % perRow != 0 ? 1 : 0) + extraRows;
}

int fullDurability(int dataId) {
  const auto* record = GameData::m_materialData.find(dataId);
  if (!record || !*record) return -1;
  if (auto* weapon = dynamic_cast<vorn::Common::WeaponData*>(record->get())) return weapon->Durability();
  if (auto* equip = dynamic_cast<vorn::Common::EquipData*>(record->get())) return equip->Durability();
  return -1;
}

float durabilityFill(int dataId, int durability) {
  const int full = fullDurability(dataId);
  // Covers both the -1 of an item that wears nothing and a full value of 0, so the division is
  // never by zero. 45 of 60 gives 0.75.
  if (full <= 0) return 0;
  return std::clamp(static_cast<float>(durability) / static_cast<float>(full), 0.0f, 1.0f);
}

void drawCell(engine::GameObject* cell, const slotItem& item, std::function<void()> press, CellLook look) {
  if (!cell) return;
  auto* button = cell->getComponent<engine::ui::Button>();
  // Row nodes are recycled, so the listener of the item drawn here before has to go first, even if
  // the cell turns out empty; otherwise a press would run the old action as well.
  if (button) button->onClick.removeAllListeners();
  show(cell, "lock", false);
  const auto* found = item.empty() ? nullptr : GameData::m_materialData.find(item.m_Dataidx);
  const vorn::Common::MaterialData* record = found && *found ? found->get() : nullptr;
  for (const char* child : kContent) {
    if (std::string_view(child) == "name" && !look.showName) continue;
    show(cell, child, record != nullptr);
  }
  if (!record) return;
  if (auto* icon = part<engine::ui::Image>(cell, "icon")) icon->setSprite(record->m_icon);
  if (auto* count = part<engine::ui::Text>(cell, "Text")) count->setText(std::to_string(item.m_num));
  if (look.showName)
    if (auto* name = part<engine::ui::Text>(cell, "name")) name->setText(record->m_Name);
  if (engine::GameObject* stars = cell->findChild("stars"))
    for (size_t i = 0; i < stars->childCount(); ++i) stars->child(i)->setActive(static_cast<int>(i) < record->m_starNum);
  // Overrides the loop above, which switched the durability bar on for any item: -1 means no
  // durability to show, while 0 still shows an empty bar.
  const bool worn = item.m_Durability >= 0;
  show(cell, "njdbg", worn);
  show(cell, "njd", worn);
  if (worn)
    if (auto* bar = part<engine::ui::Image>(cell, "njd")) bar->setFillAmount(durabilityFill(item.m_Dataidx, item.m_Durability));
  if (button && press) button->onClick.addListener(std::move(press));
}

void drawLockedCell(engine::GameObject* cell, CellLook look) {
  if (!cell) return;
  auto* button = cell->getComponent<engine::ui::Button>();
  if (button) button->onClick.removeAllListeners();
  show(cell, "lock", true);
  for (const char* child : kContent) {
    if (std::string_view(child) == "name" && !look.showName) continue;
    show(cell, child, false);
  }
  if (button)
    button->onClick.addListener([] {
      if (GameView* hud = world_links::hud()) hud->showMainShop();
    });
}

void useProviders(ScrollList* list, std::function<int()> rows, std::function<engine::GameObject*(TabviewView*, int)> row) {
  if (!list) return;
  // Only the list's own tokens are removed, and those of the new providers are not kept, so call
  // this once per list; a second call would add a second pair.
  list->fCellNumber.remove(list->cellNumberToken);
  list->fcellAtIndex.remove(list->tabCellAtIndexToken);
  list->fCellNumber.add(std::move(rows));
  list->fcellAtIndex.add(std::move(row));
}

engine::GameObject* rowNode(ScrollList* list, TabviewView* tabview, int row) {
  engine::GameObject* node = tabview->dequeueCell();
  if (!node && list) node = list->tabCellAtIndex(tabview, row);
  return node;
}

void drawBagRow(engine::GameObject* node, int row, int perRow, const std::vector<slotItem>& cells,
                const std::function<void(const slotItem&)>& press, CellLook look) {
  if (!node) return;
  for (size_t c = 0; c < node->childCount(); ++c) {
    const size_t k = c + static_cast<size_t>(row) * static_cast<size_t>(perRow);
    engine::GameObject* cell = node->child(c);
    if (k >= cells.size()) {
      drawLockedCell(cell, look);
      continue;
    }
    // Copied, so the press handler keeps its own item when the screen refills its cell list while
    // this row is still on show.
    const slotItem item = cells[k];
    drawCell(cell, item, [press, item] { press(item); }, look);
  }
}

}  // namespace bag_grid
