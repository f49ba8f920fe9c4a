// The world map's transfer panel, shown before leaving home: the storehouse on its five pages
// beside the bag, and the loadout. A storehouse cell moves one stack of its item into the bag, a
// bag cell moves back into the storehouse; the departure sets off with the bag as packed, and the
// exit puts the whole bag back.
#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/log.hpp"
#include "engine/ui/image.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/language_pair.hpp"
#include "framework/common/weapon_data.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/ui/scroll_list.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "player/piece.hpp"
#include "screens/hud/hud_nodes.hpp"
#include "screens/hud/world_map/big_map.hpp"
#include "screens/inventory/bag_grid.hpp"
#include "screens/inventory/item_detail.hpp"
#include "world/control/game_control.hpp"

using vorn::Common::GameData;

namespace {

constexpr int kBagExtraRows = 1;
constexpr int kArmourSlots = 5;
const bag_grid::CellLook kNamedCell{.showName = true};

const vorn::Common::MaterialData* recordOf(int dataId) {
  // The table can hold an empty pointer under a known id, so both the entry and its content are
  // tested. The record stays owned by the table; callers only read it.
  const auto* found = GameData::m_materialData.find(dataId);
  return found && *found ? found->get() : nullptr;
}

// A stored instance as a grid cell: its count, and its wear for a weapon or armour piece.
slotItem cellOf(const MaterialBase& mb) {
  const ItemAttr* wear = piece::attr(mb);
  // A wear of -1 marks an item that does not wear at all, as opposed to 0 for one that is worn
  // out.
  return slotItem{mb.m_matIdx, wear ? wear->m_curDurability : -1, mb.m_num, mb.m_idx};
}

GameControl* control() { return GameControl::s_InstanceExists() ? GameControl::s_Instance() : nullptr; }

// One loadout slot: its empty look, or the worn piece's icon, wear and stars.
void drawLoadoutSlot(engine::GameObject* slot, int instanceId) {
  if (!slot) return;
  // The loadout is for display here: listeners are cleared and none are added, so pressing a slot
  // does nothing through them.
  if (auto* button = slot->getComponent<engine::ui::Button>()) button->onClick.removeAllListeners();
  const MaterialRef piece = instanceId >= 0 ? playerMaterialManager::getMaterialById(instanceId) : nullptr;
  // A piece whose record is missing counts as not worn and gets the empty look, since its icon and
  // stars could not be drawn.
  const vorn::Common::MaterialData* record = piece ? recordOf(piece->m_matIdx) : nullptr;
  const bool worn = record != nullptr;
  hud_nodes::show(slot->findChild("name"), !worn);
  hud_nodes::show(slot->findChild("Image"), !worn);
  for (const char* part : {"icon", "njd", "njdbg", "stars"}) hud_nodes::show(slot->findChild(part), worn);
  if (!worn) return;
  if (auto* icon = hud_nodes::part<engine::ui::Image>(slot, "icon")) icon->setSprite(record->m_icon);
  const ItemAttr* wear = piece::attr(*piece);
  if (auto* bar = hud_nodes::part<engine::ui::Image>(slot, "njd"))
    bar->setFillAmount(wear ? bag_grid::durabilityFill(piece->m_matIdx, wear->m_curDurability) : 0);
  // A record with 3 stars switches on children 0, 1 and 2 and switches off the rest, which also
  // clears stars left from an earlier piece.
  if (engine::GameObject* stars = slot->findChild("stars"))
    for (size_t k = 0; k < stars->childCount(); ++k) stars->child(k)->setActive(static_cast<int>(k) < record->m_starNum);
}

bool loadsAmmunition(int instanceId) {
  const MaterialRef weapon = instanceId >= 0 ? playerMaterialManager::getMaterialById(instanceId) : nullptr;
  // The attack kind exists on weapon records alone, so the cast doubles as the test: an empty
  // slot, a missing record or another kind of item gives false.
  const auto* record = weapon ? dynamic_cast<const vorn::Common::WeaponData*>(recordOf(weapon->m_matIdx)) : nullptr;
  if (!record) return false;
  const vorn::attack_type kind = record->m_atkType;
  return kind == vorn::attack_typ_arrow || kind == vorn::attack_typ_bullet || kind == vorn::attack_typ_fish;
}

}  // namespace

engine::ui::Button* bigMap::pageTab(int page) const {
  // The sign is tested before the cast, as -1 would become a huge index. There may be fewer tabs
  // than pages, so callers must expect null.
  return page >= 0 && static_cast<size_t>(page) < mpageBtns.size() ? mpageBtns[static_cast<size_t>(page)].get() : nullptr;
}

void bigMap::bindTransferButtons() {
  engine::GameObject* panel = m_ItemView.get();
  item_detail::bindButton(panel, "btn_exit", [this] { keyExitView(); });
  item_detail::bindButton(panel, "btn_go", [this] { changeMap(); });
  item_detail::bindButton(panel, "teach2", [this] { completeTeach(); });
  item_detail::bindButton(panel, "teach1", [this] { teachFoodTab(); });
  for (int page = 0; page < Page_idx_max; ++page)
    if (engine::ui::Button* tab = pageTab(page)) {
      tab->onClick.removeAllListeners();
      tab->onClick.addListener([this, page] { keyPage(page); });
    }
}

void bigMap::showPickItemView() {
  hud_nodes::show(m_ItemView.get(), true);
  // The providers must be in place before reloadData, which needs them for the number of rows and
  // for the row nodes.
  bag_grid::useProviders(m_bagView.get(), [this] { return bagScrollCellNum(); },
                         [this](TabviewView* t, int row) { return bagScrollListItem(t, row); });
  if (m_bagView) m_bagView->reloadData();
  bag_grid::useProviders(m_storeView.get(), [this] { return StoreScrollCellNum(); },
                         [this](TabviewView* t, int row) { return StorescrollListItem(t, row); });
  if (m_storeView) m_storeView->reloadData();
  drawPageTabs();
}

// ---- the storehouse's pages ------------------------------------------------------------------

void bigMap::FillData() {
  // The pages are emptied first because this runs again after each completed move; otherwise every
  // item would be listed twice.
  for (auto& page : m_materials) page.clear();
  int total = 0;
  for (const auto& [idx, mb] : playerMaterialManager::AllMaterals()) {
    if (!mb) continue;
    total += mb->m_num;  // every stored item counts here, worn pieces and blueprints too
    const Page_idx page = store_pages::pageOf(*mb);
    // Items without a page are left out here, before the value is used as an index. They have
    // still been added to the total above.
    if (page != Page_idx_none) m_materials[static_cast<size_t>(page)].push_back(mb);
  }
  if (lessonPending() && PlayerData::m_bagData.usedSlots() == 0 && m_materials[Page_idx_sw].empty()) {
    giveStarterFood();
    ++total;
  }
  if (m_StoreNumText) m_StoreNumText->setText(store_pages::totalText(total));
  for (int page = 0; page < Page_idx_max; ++page) {
    engine::ui::Button* tab = pageTab(page);
    // A tab counts entries, not pieces: one stack of 30 adds 1 to its tab but 30 to the total.
    if (auto* count = tab ? hud_nodes::part<engine::ui::Text>(tab->gameObject(), "txt_num") : nullptr)
      count->setText(std::to_string(m_materials[static_cast<size_t>(page)].size()));
  }
  for (auto& page : m_materials) sortSlot(page);
}

void bigMap::sortSlot(store_pages::PageList& listSlot) { store_pages::sortSlot(listSlot); }

int bigMap::StoreScrollCellNum() {
  // The clamp keeps the index inside the array even if m_curPageIdx holds one of the enum's values
  // that is not a real page.
  const size_t page = static_cast<size_t>(std::clamp<int>(m_curPageIdx, 0, Page_idx_max - 1));
  return store_pages::rowCount(m_materials[page].size(), m_numOfRow);
}

engine::GameObject* bigMap::StorescrollListItem(TabviewView* tabview, int row) {
  engine::GameObject* node = bag_grid::rowNode(m_storeView.get(), tabview, row);
  drawStoreRow(node, row);
  return node;
}

void bigMap::drawStoreRow(engine::GameObject* node, int row) {
  if (!node) return;
  const auto& entries = m_materials[static_cast<size_t>(std::clamp<int>(m_curPageIdx, 0, Page_idx_max - 1))];
  for (size_t c = 0; c < node->childCount() && c < static_cast<size_t>(m_numOfRow); ++c) {
    // Cells run on from row to row: with 5 cells a row, cell 3 of row 2 shows entry 2 * 5 + 3 =
    // 13.
    const size_t e = static_cast<size_t>(row) * static_cast<size_t>(m_numOfRow) + c;
    // Cells past the last entry are drawn with an empty item, so a redrawn row does not keep the
    // picture of something that has moved away.
    const slotItem item = e < entries.size() && entries[e] ? cellOf(*entries[e]) : slotItem{};
    // The press keeps the instance id rather than the entry, since the page lists are rebuilt
    // after a move; moveItem looks the instance up again. The -1 tells it that the press came from
    // the storehouse.
    bag_grid::drawCell(node->child(c), item, [this, idx = item.m_mbIdx] { moveItem(idx, -1); }, kNamedCell);
  }
}

void bigMap::drawPageTabs() {
  for (int page = 0; page < Page_idx_max; ++page) {
    engine::ui::Button* tab = pageTab(page);
    if (auto* picture = tab ? tab->gameObject()->getComponent<engine::ui::Image>() : nullptr)
      picture->setSprite(page == m_curPageIdx ? m_spBtnSelected : m_spBtnNormal);
  }
}

void bigMap::keyPage(int idx) {
  AudioManager::playAudio("au_Click");
  if (idx == m_curPageIdx || idx < 0 || idx >= Page_idx_max) return;
  // Changed before the tabs and the grid are drawn, because both read the shown page from it. The
  // lesson comes last, as it points at a row of the reloaded grid.
  m_curPageIdx = static_cast<Page_idx>(idx);
  drawPageTabs();
  if (m_storeView) m_storeView->reloadData();
  if (idx == Page_idx_sw) teachAfterPage();
}

// ---- the bag ---------------------------------------------------------------------------------

void bigMap::flushNormalSlot() {
  // A snapshot of the bag, one cell per slot. Bag presses are resolved against it, so it must be
  // renewed after every change of the bag and before the rows are drawn.
  m_normalSlot = bag_grid::fillNormal(PlayerData::m_bagData);
  if (m_SlotText) m_SlotText->setText(bag_grid::slotText(PlayerData::m_bagData));
}

int bigMap::bagScrollCellNum() { return bag_grid::rowCount(PlayerData::m_bagData.Slots(), m_numOfRow, kBagExtraRows); }

engine::GameObject* bigMap::bagScrollListItem(TabviewView* tabview, int row) {
  engine::GameObject* node = bag_grid::rowNode(m_bagView.get(), tabview, row);
  drawBagRow(node, row);
  return node;
}

void bigMap::drawBagRow(engine::GameObject* node, int row) {
  bag_grid::drawBagRow(
      node, row, m_numOfRow, m_normalSlot,
      [this](const slotItem& item) {
        // The cell is found again by instance and count. Two cells equal in both resolve to the
        // first, which moves the same amount. Without a match the index equals the vector's size,
        // and moveItem turns that down.
        const auto at = std::find_if(m_normalSlot.begin(), m_normalSlot.end(), [&](const slotItem& s) {
          return s.m_mbIdx == item.m_mbIdx && s.m_num == item.m_num && !s.empty();
        });
        moveItem(item.m_mbIdx, static_cast<int>(at - m_normalSlot.begin()));
      },
      kNamedCell);
}

void bigMap::slotChange(const std::string&, vorn::DataBundle*) {
  flushNormalSlot();
  // The snapshot and the slot text are renewed in either mode, but the grid is rebuilt only while
  // the item panel is switched on.
  if (m_bagView && m_ItemView && m_ItemView->activeSelf()) m_bagView->reloadData();
}

// ---- moves -----------------------------------------------------------------------------------

void bigMap::moveItem(int idx, int cell) {
  AudioManager::playAudio("au_Click");
  BagData& bag = PlayerData::m_bagData;
  if (cell < 0) {
    const MaterialRef stored = playerMaterialManager::getMaterialById(idx);
    const vorn::Common::MaterialData* record = stored ? recordOf(stored->m_matIdx) : nullptr;
    if (!record) return;
    if (bag.CanFillNumOfMaterialDataId(record->m_Id) <= 0)
      return toast(vorn::Common::byLanguage("Bag is full!", "背包已满!"));
    // Counts the item across the whole storehouse, not just the pressed instance. With 70 held and
    // a stack size of 30 the press moves 30; with 12 held it moves 12.
    const int held = playerMaterialManager::getMaterialNumByMaterialDataIdx(record->m_Id);
    // A record without a stack size moves whole, as the bag's cells show it.
    const int num = record->m_Capacity > 0 ? std::min(held, record->m_Capacity) : held;
    // A refused transfer leaves before the redraw, and the lesson does not advance.
    if (!bag.AddMaterialFromStoreHouse(stored, num)) return;
  } else {
    if (cell >= static_cast<int>(m_normalSlot.size())) return;
    // Copied, not referenced: a bag broadcast during the move runs slotChange, which replaces the
    // vector while the count is still needed below.
    const slotItem item = m_normalSlot[static_cast<size_t>(cell)];
    const MaterialRef carried = bag.getMaterialById(idx);
    if (!carried || item.empty()) return;
    // A piece goes back as the same instance, because its wear belongs to that instance. Other
    // items are interchangeable, so their record id and count are enough.
    if (piece::isPiece(*carried)) {
      playerMaterialManager::AddMaterial(carried);
    } else {
      playerMaterialManager::AddMaterial(item.m_Dataidx, item.m_num);
    }
    // Removes this cell's count only, so further stacks of the same item stay in the bag. The
    // storehouse has already received the items at this point.
    bag.removeMaterial(idx, item.m_num, false);
  }
  // The order matters: the slots and the pages are rebuilt first, the grids are then drawn from
  // both, and the lesson points at the finished result.
  flushNormalSlot();
  FillData();
  redrawGrids();
  teachAfterMove();
}

namespace {

// The rows in view drawn again where they are, when the grid keeps its number of rows (a move
// usually does): building the rows anew costs most of a press. Otherwise the grid reloads.
void redrawRows(ScrollList* list, int rows, const std::function<void(engine::GameObject*, int)>& draw) {
  if (!list) return;
  // mCellNum is the number of rows the list was built with. If a move adds or removes a row,
  // redrawing the existing nodes would leave one missing or one too many.
  if (rows != list->mCellNum) return list->reloadData();
  for (const auto& [row, node] : list->mCellList)
    if (node) draw(node.get(), row);
}

}  // namespace

void bigMap::redrawGrids() {
  redrawRows(m_bagView.get(), bagScrollCellNum(), [this](engine::GameObject* node, int row) { drawBagRow(node, row); });
  redrawRows(m_storeView.get(), StoreScrollCellNum(),
             [this](engine::GameObject* node, int row) { drawStoreRow(node, row); });
}

void bigMap::keyExitView() {
  // The bag goes back before the dialog closes or the panel hides, so leaving this way cancels the
  // packing, unlike changeMap.
  PlayerData::fillBagDataToStorehouse(false);
  AudioManager::playAudio("au_Click");
  if (GameControl* gc = control()) {
    gc->pickItemView = true;
    if (gc->m_curMap != gc->m_homeMap) gc->m_showEntranceSwitch = true;
  }
  // In transfer mode the panel is the reason the dialog was opened, so all of it closes. Otherwise
  // the panel alone is hidden and the map stays.
  if (toPickup) return keyExit();
  hud_nodes::show(m_ItemView.get(), false);
}

// ---- the loadout -----------------------------------------------------------------------------

void bigMap::updateRoleAttri() {
  engine::GameObject* root = m_equipRoot.get();
  if (!root) return;
  for (int i = 0; i < kArmourSlots; ++i) drawLoadoutSlot(root->findChild("equip_" + std::to_string(i)), PlayerData::getUsedEquip(i));
  for (int i = 0; i < PlayerData::getWeaponCount(); ++i) {
    engine::GameObject* slot = root->findChild("wp" + std::to_string(i));
    const int weapon = PlayerData::getUsedWeapon(i);
    drawLoadoutSlot(slot, weapon);
    engine::GameObject* ammo = slot ? slot->findChild("bulletbg") : nullptr;
    // The ammunition box depends on the weapon's kind, not on whether ammunition is chosen: a bow
    // without arrows selected still shows the box, with its picture and count hidden.
    const bool loads = loadsAmmunition(weapon);
    hud_nodes::show(ammo, loads);
    if (!loads) continue;
    // This is an item record's id, looked up directly in the table, whereas the weapon above is an
    // instance id. A negative value means that nothing is selected.
    const int bullet = PlayerData::m_curUsedBullet[static_cast<size_t>(i)];
    const vorn::Common::MaterialData* record = bullet >= 0 ? recordOf(bullet) : nullptr;
    engine::GameObject* picture = ammo->findChild("bullet");
    engine::GameObject* count = ammo->findChild("Text");
    hud_nodes::show(picture, record != nullptr);
    hud_nodes::show(count, record != nullptr);
    if (!record) continue;
    if (auto* image = hud_nodes::part<engine::ui::Image>(picture)) image->setSprite(record->m_icon);
    // The number is asked for by weapon slot, so it goes with the ammunition chosen for slot i.
    if (auto* text = hud_nodes::part<engine::ui::Text>(count)) text->setText(std::to_string(PlayerData::getCurUsedBulletNum(i)));
  }
}
