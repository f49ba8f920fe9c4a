/*
 * Sorts the storehouse's instances into five page lists and feeds the chosen one, cell by cell, to
 * a scroll list that reuses its rows. FillData rebuilds the lists, and the two callbacks bound in
 * start read m_curPageIdx and m_materials whenever the grid asks for rows. Between rebuilds, the
 * overrides that wear, take off, use up or discard an item edit the lists in place, so star order
 * and the "(N)" total can lag behind until the next FillData. Those edits do not redraw the grid,
 * which takes a reloadData.
 */
#include "screens/inventory/storehouse/store_house.hpp"

#include <algorithm>
#include <limits>

#include "combat/teammates/teammate_data.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/image.hpp"
#include "framework/common/game_data.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/ui/scroll_list.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/piece.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "player/weapon.hpp"
#include "screens/hud/hud_nodes.hpp"
#include "screens/inventory/bag_grid.hpp"
#include "screens/inventory/equipment/equipment_panel.hpp"
#include "screens/inventory/item_detail.hpp"
#include "screens/inventory/item_record.hpp"
#include "screens/inventory/repair/repair_rules.hpp"

using hud_nodes::child;
using hud_nodes::part;
using hud_nodes::show;
using vorn::Common::GameData;

namespace {

// Compared with m_matIdx, the data id, so a look at any instance of this item ends the lesson.
constexpr int kRepairLessonItem = 36;

// Items stay in the storehouse: worn pieces only leave and rejoin their page, nothing asks for
// room, and a discard throws the whole instance away.
const ItemScreen::Rules& storeRules() {
  // Static because rules() hands out a reference, which has to outlive the call.
  static const ItemScreen::Rules rules{
      .store = ammo::Store::Storehouse,
      .weaponsFullChinese = "武器栏已满!",
      .mismatchNamesItem = true,
      .switchesHudInTutorial = true,
      .giftSounds = false,
      .detailOnRealTime = false,
      .chooserY = 110,
      .chooserSetsHeight = true,
      .repairPoints = 0,
      .repairTakesKit = false,
      .redrawsAtRepairStart = false,
      .repairedEnglish = "Repairing successful，current weapon durability：",
      .alreadyFullEnglish = "Equipment repaired!",
  };
  return rules;
}

// The page a piece leaves when put on and rejoins when taken off. pageOf would not do, since it
// gives Page_idx_none for a worn piece. The weapon test comes first, and what is neither a weapon
// nor isEquip has no home page, which the callers check for.
Page_idx pieceHome(const MaterialBase& mb) {
  if (dynamic_cast<const Weapon*>(&mb)) return Page_idx_wq;
  return mb.isEquip() ? Page_idx_zb : Page_idx_none;
}

}  // namespace

// Adds the screen's own fields to those of ItemScreen under the given names. m_teamData is not
// among them, as the opener sets it, nor are the page lists, which FillData builds.
void StoreHouse::reflect(engine::Fields<StoreHouse>& f) {
  f.inherit<ItemScreen>()
      .add("m_numText", &StoreHouse::m_numText)
      .add("mpageBtns", &StoreHouse::mpageBtns)
      .add("m_spBtnNormal", &StoreHouse::m_spBtnNormal)
      .add("m_spBtnSelected", &StoreHouse::m_spBtnSelected)
      .add("m_otherBut", &StoreHouse::m_otherBut)
      .add("m_detailPanel_weapon", &StoreHouse::m_detailPanel_weapon);
}

const ItemScreen::Rules& StoreHouse::rules() const { return storeRules(); }

TeammateData* StoreHouse::companion() const { return m_teamData.get(); }

void StoreHouse::start() {
  ItemScreen::start();
  show(m_equipRoot.get(), m_isRole);
  show(m_otherBut.get(), m_isRole);
  show(m_teamEquipRoot.get(), !m_isRole);
  // Must come before updateRoleAttribute, which writes the tab counts from m_materials; the other
  // way round every tab would read 0.
  FillData();
  updateRoleAttribute();
  // The grid may ask at once: with no page chosen yet, ScrollCellNum answers 0 rows.
  bag_grid::useProviders(m_listView.get(), [this] { return ScrollCellNum(); },
                         [this](TabviewView* t, int row) { return scrollListItem(t, row); });
  bindSharedButtons();
  item_detail::bindButton(canvasNode(), "Body/btn_exit", [this] { keyExit(); });
  // A tab's position in mpageBtns is its page index, so the layout must list the tabs in Page_idx
  // order.
  for (size_t i = 0; i < mpageBtns.size(); ++i)
    if (engine::ui::Button* tab = mpageBtns[i].get()) {
      tab->onClick.removeAllListeners();
      tab->onClick.addListener([this, i] { keyPage(static_cast<int>(i)); });
    }
  item_detail::bindButton(repairTip.get(), "", [this] { hideRepairTip(); });
  // Comes last, as it makes the first load of the grid. m_curPageIdx still differs from the first
  // page here, so the repeat check in keyPage lets it through.
  keyPage(Page_idx_wq);
}

void StoreHouse::keyExit() { vorn::UI::UIManager::DestoryTopWithType(vorn::UI::ui_view_dialg_storehouse, false); }

// ---- pages and grid --------------------------------------------------------------------------

void StoreHouse::FillData() {
  int total = 0;
  // Replaces all five lists at once, which also drops the extra cells returnShots left and puts
  // each page back in star order. The grid and the tab counts show the old state until reloadData
  // and writeTabCounts run.
  m_materials = store_pages::fill(playerMaterialManager::AllMaterals(), &total);
  if (m_numText) m_numText->setText(store_pages::totalText(total));
}

void StoreHouse::sortSlot(store_pages::PageList& listSlot) { store_pages::sortSlot(listSlot); }

void StoreHouse::keyPage(int idx) {
  AudioManager::playAudio("au_Click");
  // A tap on the open tab ends here, after the click sound but without a redraw. The range check
  // also keeps page() inside the table.
  if (idx == m_curPageIdx || idx < 0 || idx >= Page_idx_max) return;
  // Null for a page without a tab or a tab without an image; the page then still changes, only
  // without the highlight.
  auto tabImage = [this](int i) {
    engine::ui::Button* tab = static_cast<size_t>(i) < mpageBtns.size() ? mpageBtns[static_cast<size_t>(i)].get() : nullptr;
    return tab ? tab->gameObject()->getComponent<engine::ui::Image>() : nullptr;
  };
  if (m_curPageIdx != Page_idx_none)
    if (auto* image = tabImage(m_curPageIdx)) image->setSprite(m_spBtnNormal);
  if (auto* image = tabImage(idx)) image->setSprite(m_spBtnSelected);
  // Set before the reload, because the grid's callbacks read it to find the list.
  m_curPageIdx = static_cast<Page_idx>(idx);
  reloadData();
}

void StoreHouse::reloadData() {
  if (m_listView) m_listView->reloadData();
}

int StoreHouse::ScrollCellNum() {
  if (m_curPageIdx == Page_idx_none) return 0;
  // Part-filled rows count: 7 entries at 3 a row take 3 rows.
  return store_pages::rowCount(page(m_curPageIdx).size(), m_numOfRow);
}

engine::GameObject* StoreHouse::scrollListItem(TabviewView* tabview, int idx) {
  engine::GameObject* node = bag_grid::rowNode(m_listView.get(), tabview, idx);
  if (!node || m_curPageIdx == Page_idx_none) return node;
  const store_pages::PageList& list = page(m_curPageIdx);
  // Stops at the smaller of the row's children and m_numOfRow, so a template with fewer cells is
  // not overrun.
  for (size_t c = 0; c < node->childCount() && c < static_cast<size_t>(m_numOfRow); ++c) {
    // With 4 cells a row, cell 1 of row 2 shows entry 2 * 4 + 1 = 9. Cells past the end of the
    // list get a null item and are drawn empty.
    const size_t e = static_cast<size_t>(idx) * static_cast<size_t>(m_numOfRow) + c;
    drawCell(node->child(c), e < list.size() ? list[e] : nullptr);
  }
  return node;
}

void StoreHouse::drawCell(engine::GameObject* cell, const MaterialRef& mb) {
  auto* button = cell->getComponent<engine::ui::Button>();
  if (button) {
    // The cell may have shown another entry before; its old listener would open that item as well.
    button->onClick.removeAllListeners();
    button->setInteractable(true);  // a reused cell forgets the companion's marking
  }
  // An item whose data id has no record is drawn like an empty cell and gets no listener.
  const auto record = mb ? item_record::find<vorn::Common::MaterialData>(mb->m_matIdx) : nullptr;
  for (const char* node : {"icon", "name", "stars"}) show(child(cell, node), record != nullptr);
  show(child(cell, "lock"), false);
  if (!record) {
    for (const char* node : {"Text", "njdbg", "njd"}) show(child(cell, node), false);
    return;
  }
  if (auto* icon = part<engine::ui::Image>(cell, "icon")) icon->setSprite(record->m_icon);
  show(child(cell, "Text"), mb->m_num > 1);
  if (auto* count = part<engine::ui::Text>(cell, "Text")) count->setText(std::to_string(mb->m_num));
  if (auto* name = part<engine::ui::Text>(cell, "name")) name->setText(record->m_Name);
  // With m_starNum 3, children 0 to 2 are lit and the rest are switched off, which also clears
  // what a reused cell showed.
  if (engine::GameObject* stars = child(cell, "stars"))
    for (size_t k = 0; k < stars->childCount(); ++k) stars->child(k)->setActive(static_cast<int>(k) < record->m_starNum);
  const std::optional<repair::Wear> wear = repair::wearOf(mb.get());
  show(child(cell, "njdbg"), wear.has_value());
  show(child(cell, "njd"), wear.has_value());
  if (wear)
    if (auto* bar = part<engine::ui::Image>(cell, "njd")) bar->setFillAmount(bag_grid::durabilityFill(mb->m_matIdx, wear->current));
  if (!button) return;
  // Only weapons are refused, and only in the companion's form; other items stay open to a tap.
  // The listener is added either way, so it is the interactable flag that holds the tap back.
  const bool refused = !m_isRole && m_teamData && dynamic_cast<Weapon*>(mb.get()) && !m_teamData->canUseWeapon(mb->m_matIdx);
  button->setInteractable(!refused);
  // Captures its own copy of the reference: mb is bound to a temporary made in scrollListItem,
  // gone long before the tap.
  button->onClick.addListener([this, mb] { keyDetail(mb); });
}

// ---- detail panel ----------------------------------------------------------------------------

void StoreHouse::keyDetail(const MaterialRef& mb) {
  AudioManager::playAudio("au_Click");
  // The completion check keeps later looks from starting the routine again. A null item skips the
  // lesson but is still passed to showItemDetail.
  if (mb && mb->m_matIdx == kRepairLessonItem && !PlayerData::isTeachComplete(teachIdx_Repair)) startCoroutine(excuteTeachRepair());
  showItemDetail(mb);
}

// ---- attribute panel -------------------------------------------------------------------------

void StoreHouse::updateRoleAttribute() { m_isRole ? updateRoleAttribute_Player() : updateRoleAttribute_Temaer(); }

// Worn pieces have no cell on the pages, so keyDetail is passed along as the way to open them from
// the panel.
void StoreHouse::updateRoleAttribute_Player() {
  equipment_panel::drawPlayer(m_headTransform.get(), m_equipRoot.get(), [this](const MaterialRef& mb) { keyDetail(mb); },
                              def, def_kang);
  writeTabCounts(true);
}

void StoreHouse::updateRoleAttribute_Temaer() {
  // Without a companion the panel is left undrawn, but the tab counts are still written.
  if (m_teamData)
    equipment_panel::drawCompanion(m_headTransform.get(), m_teamEquipRoot.get(), *m_teamData,
                                   [this](const MaterialRef& mb) { keyDetail(mb); }, def, def_kang);
  writeTabCounts(false);
}

// Counts cells, not units: a stack of 30 shots adds 1 here and 30 to "(N)". The numbers are
// refreshed with the attribute panel, not by FillData or reloadData.
void StoreHouse::writeTabCounts(bool logged) {
  for (size_t i = 0; i < mpageBtns.size() && i < m_materials.size(); ++i) {
    const size_t count = m_materials[i].size();
    if (engine::ui::Button* tab = mpageBtns[i].get())
      if (auto* text = part<engine::ui::Text>(tab->gameObject(), "txt_num")) text->setText(std::to_string(count));
    if (logged) engine::log::info("flash num-> id:", i, ";num:", count);
  }
}

// ---- where the storehouse's items live -------------------------------------------------------

void StoreHouse::unlist(const MaterialRef& mb, Page_idx where) {
  if (where == Page_idx_none) return;
  auto& list = page(where);
  // Matches this very instance, not its data id, so other pieces of the same kind stay. An
  // instance that is not listed changes nothing.
  list.erase(std::remove(list.begin(), list.end(), mb), list.end());
}

// Only the page list changes; the piece stays in the storehouse and in the "(N)" total.
void StoreHouse::wear(const MaterialRef& piece) { unlist(piece, pieceHome(*piece)); }

// The piece must be off its page, as wear leaves it: nothing checks for a duplicate, and a second
// entry would show as a second cell.
void StoreHouse::unwear(const MaterialRef& piece) {
  // Back at the end of its page, out of star order until the next rebuild.
  if (const Page_idx home = pieceHome(*piece); home != Page_idx_none) page(home).push_back(piece);
}

void StoreHouse::returnShots(int dataId, int count) {
  playerMaterialManager::AddMaterial(dataId, count);
  // The returned shots join their stack; until the next rebuild they also show as a cell of
  // their own, so the player sees what came back.
  MaterialRef shown = playerMaterialManager::createMaterial(dataId);
  // AddMaterial has already run, so without an instance only the extra cell is left out.
  if (!shown) return;
  shown->m_num = count;
  if (const Page_idx where = store_pages::pageOf(*shown); where != Page_idx_none) page(where).push_back(shown);
}

void StoreHouse::consumeOne(const MaterialRef& item) {
  // Taken by data id, so the unit need not come from the tapped instance. That is why the whole
  // page is searched below for a stack that ran out.
  playerMaterialManager::RemoveMaterialByDataIdx(item->m_matIdx, 1);
  // The stack that ran out leaves its page.
  if (const Page_idx where = store_pages::pageOf(*item); where != Page_idx_none) {
    auto& list = page(where);
    // Both tests must hold: no units left, and an instance id the storehouse no longer finds. An
    // extra cell from returnShots with a positive count therefore stays.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const MaterialRef& mb) { return mb && mb->m_num <= 0 && !playerMaterialManager::getMaterialById(mb->m_idx); }),
               list.end());
  }
}

void StoreHouse::discard(const MaterialRef& item) {
  const Page_idx home = pieceHome(*item);
  // Weapons and armour are looked for on their own page, anything else on the open one. A worn
  // piece is on no page, so for it only the removal below has an effect.
  unlist(item, home != Page_idx_none ? home : m_curPageIdx);
  playerMaterialManager::RemoveMaterial(item);
}

// Stands for no limit. Compare with it only, since adding to it would overflow.
int StoreHouse::freeSlots() const { return std::numeric_limits<int>::max(); }

// A full rebuild instead of an edit in place; the lists must be new before the grid reads them
// again.
void StoreHouse::onAmmunitionLoaded() {
  FillData();
  reloadData();
}

// ---- the repair lesson -----------------------------------------------------------------------

engine::Routine StoreHouse::excuteTeachRepair() {
  // Done before the wait, so the lesson counts as complete even if the routine is stopped there.
  // The wait itself has nothing after it.
  compoleteRepairTeach();
  co_await engine::nextFrame();
}

void StoreHouse::teachRepairTwo() {}

void StoreHouse::compoleteRepairTeach() { PlayerData::completeTeach(teachIdx_Repair); }

void StoreHouse::hideRepairTip() { show(repairTip.get(), false); }

ENGINE_COMPONENT(StoreHouse)
