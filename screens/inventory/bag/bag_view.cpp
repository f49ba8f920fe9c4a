/*
 * Runs the carried bag's screen on top of ItemScreen, giving it the bag's rules and the operations
 * that move items between PlayerData::m_bagData and playerMaterialManager. A page change and the
 * bag-slot broadcast both end in reloadData, which refills the page's cells, points m_usedSlot at
 * them and reloads the scroll list; scrollListItem then draws its rows through that pointer. A
 * pressed cell passes through pressCell and showDetail to the shared detail panel, whose actions
 * work on m_curSelectedMaterial. The hooks near the end of the detail section let the tutorial
 * steps follow those actions.
 */
#include "screens/inventory/bag/bag_view.hpp"

#include "combat/teammates/teammate_data.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/weapon_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/ui/scroll_list.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "player/world_links.hpp"
#include "screens/hud/game_view.hpp"
#include "screens/hud/hud_nodes.hpp"
#include "screens/inventory/bag_grid.hpp"
#include "screens/inventory/equipment/equipment_panel.hpp"
#include "screens/inventory/item_detail.hpp"
#include "screens/inventory/item_record.hpp"

using hud_nodes::show;
using vorn::BroadcastCenter;
using vorn::Common::GameData;

namespace {

constexpr int kExtraRows = 2;
// Used twice, for the raise in start and for the way down in initViewFinish; both must use the
// same distance or the panel comes to rest away from its layout place.
constexpr float kSlideDistance = 500;
constexpr float kSlideSeconds = 0.5f;
constexpr int kRepairLessonItem = 36;

// The bag's items are carried: worn pieces move between the bag and the storehouse's map, only
// the bag's free slots take what comes off, and a discard throws away what the pressed cell held.
const ItemScreen::Rules& bagRules() {
  // A static, because rules() hands out a reference that has to outlive the call. With chooserY at
  // 101 and 80 less per slot, the chooser sits at 101, 21 and -59 for slots 0 to 2.
  static const ItemScreen::Rules rules{
      .store = ammo::Store::Bag,
      .weaponsFullChinese = "武器栏已满",
      .mismatchNamesItem = false,
      .switchesHudInTutorial = false,
      .giftSounds = true,
      .detailOnRealTime = true,
      .chooserY = 101,
      .chooserSetsHeight = false,
      .repairPoints = 100,
      .repairTakesKit = true,
      .redrawsAtRepairStart = true,
      .repairedEnglish = "Repairing successful，current durability：",
      .alreadyFullEnglish = "Equipment is repaired!",
  };
  return rules;
}

// Decides by the data table and not by the item's class, since a grid cell carries just a data id.
bool isWeaponRecord(int dataId) { return item_record::find<vorn::Common::WeaponData>(dataId) != nullptr; }

}  // namespace

void BagView::reflect(engine::Fields<BagView>& f) {
  f.inherit<ItemScreen>()
      .add("m_datailWeapon", &BagView::m_datailWeapon)
      .add("m_SlotText", &BagView::m_SlotText)
      .add("m_btnNormal", &BagView::m_btnNormal)
      .add("m_btnTask", &BagView::m_btnTask)
      .add("m_select", &BagView::m_select)
      .add("m_unselect", &BagView::m_unselect)
      .add("m_slotSelectImg", &BagView::m_slotSelectImg)
      .add("m_SlotunselectImg", &BagView::m_SlotunselectImg)
      .add("m_RootBg", &BagView::m_RootBg)
      .add("repairObjOne", &BagView::repairObjOne)
      .add("repairObjTwo", &BagView::repairObjTwo);
}

const ItemScreen::Rules& BagView::rules() const { return bagRules(); }

TeammateData* BagView::companion() const { return teamData.get(); }

// ---- lifecycle -------------------------------------------------------------------------------

void BagView::awake() {
  ItemScreen::awake();
  bindMethod("compoleteRepairTeach", [this] { compoleteRepairTeach(); });
}

void BagView::onEnable() {
  ItemScreen::onEnable();
  updateRoleAttribute();
  show(m_equipRoot.get(), m_isRole);
  show(m_teamEquipRoot.get(), !m_isRole);
  // m_listening pairs each registration with one removal, so a repeated enable does not add a
  // second listener and reload the grid twice per broadcast.
  if (!m_listening) BroadcastCenter::addListener(GameData::BROADCAST_BagSlotChange, vorn::listen(this, &BagView::slotChange));
  m_listening = true;
}

void BagView::onDisable() {
  // A closed bag hears of no more bag upgrades.
  if (m_listening) BroadcastCenter::removeListener(GameData::BROADCAST_BagSlotChange, vorn::listen(this, &BagView::slotChange));
  m_listening = false;
  ItemScreen::onDisable();
}

void BagView::onDestroy() {
  // Drops the listener even if the view is destroyed while still enabled. After an earlier disable
  // m_listening is already false, so the removal is skipped the second time.
  onDisable();
  ItemScreen::onDestroy();
}

void BagView::initView(std::shared_ptr<vorn::UI::uiParam>) {}

void BagView::start() {
  ItemScreen::start();
  show(m_equipRoot.get(), m_isRole);
  show(m_teamEquipRoot.get(), !m_isRole);
  // The providers must be in place before keyNormal below, whose reloadData makes the list ask for
  // its row count and rows.
  bag_grid::useProviders(m_listView.get(), [this] { return ScrollCellNum(); },
                         [this](TabviewView* t, int row) { return scrollListItem(t, row); });
  bindSharedButtons();
  engine::GameObject* canvas = canvasNode();
  item_detail::bindButton(canvas, "Panel/bg/btn_exit", [this] { keyExit(); });
  if (m_btnNormal) item_detail::bindButton(m_btnNormal->gameObject(), "", [this] { keyNormal(); });
  if (m_btnTask) item_detail::bindButton(m_btnTask->gameObject(), "", [this] { keyTask(); });
  item_detail::bindButton(repairTip.get(), "", [this] { hideRepairTip(); });
  item_detail::bindButton(canvas, "Panel/bg/teammate_teach1", [this] { teammateTeach(1); });
  m_normalSlot.clear();
  m_taskSlot.clear();
  // Opens on the normal page through the same path as a press, click sound included; this also
  // fills the cells and sets m_usedSlot for the first time in start.
  keyNormal();
  updateRoleAttribute();
  if (!PlayerData::isTeachComplete(teachIdx_equipWp)) startCoroutine(excuteTeach());
  if (m_RootBg) {
    // Settled first, so the layout pass keeps the raise instead of the layout's place.
    if (auto* rect = engine::ui::rectOf(m_RootBg.get())) rect->sync();
    // Lifts the panel 500 above its place; initViewFinish brings it down by the same amount.
    m_RootBg->transform().translate({0, kSlideDistance});
  }
}

engine::Routine BagView::initViewFinish() {
  // Lets one frame pass before the slide, which is relative and so must start from the raised
  // position.
  co_await engine::nextFrame();
  if (!m_RootBg) co_return;
  engine::tween::localMove(&m_RootBg->transform(), {0, -kSlideDistance}, kSlideSeconds)
      .setRelative()
      .setEase(engine::Ease::OutBack)
      .onComplete([] {
        // Off and on again: a touch the stick held when the bag opened is let go.
        GameView* hud = world_links::hud();
        // The HUD is looked up when the slide ends, not when it starts, and the callback captures
        // nothing of the view, so either may be gone by then.
        if (!hud || !hud->m_moveStick) return;
        hud->m_moveStick->setEnabled(false);
        hud->m_moveStick->setEnabled(true);
      });
}

void BagView::keyExit() {
  AudioManager::playAudio("au_Click");
  vorn::UI::UIManager::DestoryTopWithType(vorn::UI::ui_view_dialg_bag, false);
}

// ---- pages and grid --------------------------------------------------------------------------

void BagView::showPage(BagPage page) {
  AudioManager::playAudio("au_Click");
  if (m_btnNormal) m_btnNormal->setSprite(page == page_normal ? m_select : m_unselect);
  if (m_btnTask) m_btnTask->setSprite(page == page_mission ? m_select : m_unselect);
  // Set before reloadData, which chooses the page's goods by it.
  m_curPage = page;
  reloadData();
}

void BagView::keyNormal() { showPage(page_normal); }

void BagView::keyTask() { showPage(page_mission); }

void BagView::reloadData() {
  if (m_curPage == page_mission) {
    flushTaskSlots();
    // Points at a member vector that later refills assign into, so the pointer stays good while
    // the contents change.
    m_usedSlot = &m_taskSlot;
  } else {
    flushNormalSlot();
    sortSlot(m_normalSlot);
    m_usedSlot = &m_normalSlot;
  }
  // The cells move on a reload: no cell stays marked as pressed.
  m_curSelectSlotImg = nullptr;
  // Cleared before the list reloads, because scrollListItem compares cell positions with it while
  // drawing; -1 matches no cell.
  m_selectedCell = -1;
  if (m_listView) m_listView->reloadData();
}

void BagView::flushNormalSlot() {
  m_normalSlot = bag_grid::fillNormal(PlayerData::m_bagData);
  if (m_SlotText) m_SlotText->setText(bag_grid::slotText(PlayerData::m_bagData));
}

void BagView::flushTaskSlots() {
  m_taskSlot = bag_grid::fillTaskGoods(PlayerData::m_bagData);
  // Counts the entries of the task goods, not their units: three kinds of task goods in a bag of
  // 20 places read "3/20".
  if (m_SlotText)
    m_SlotText->setText(std::to_string(PlayerData::m_bagData.m_taskGoods.size()) + "/" +
                        std::to_string(PlayerData::m_bagData.Slots()));
}

void BagView::sortSlot(std::vector<slotItem>& cells) { bag_grid::sortByStars(cells); }

int BagView::ScrollCellNum() { return bag_grid::rowCount(PlayerData::m_bagData.Slots(), m_numOfRow, kExtraRows); }

engine::GameObject* BagView::scrollListItem(TabviewView* tabview, int row) {
  engine::GameObject* node = bag_grid::rowNode(m_listView.get(), tabview, row);
  if (!node) return nullptr;
  const bag_grid::CellLook look{.showName = true};
  const std::vector<slotItem>& cells = *m_usedSlot;
  for (size_t c = 0; c < node->childCount(); ++c) {
    // m_numOfRow is the number of cells in one row, so with 4 of them row 2, column 1 is cell 2 *
    // 4 + 1 = 9.
    const size_t k = c + static_cast<size_t>(row) * static_cast<size_t>(m_numOfRow);
    engine::GameObject* cell = node->child(c);
    if (auto* image = cell->getComponent<engine::ui::Image>()) {
      // The mark follows the position in the list, not the node: a node reused for another row
      // loses it, and when the pressed position is drawn again its new image is remembered, so the
      // next press can unmark it.
      const bool pressed = static_cast<int>(k) == m_selectedCell;
      image->setSprite(pressed ? m_slotSelectImg : m_SlotunselectImg);
      if (pressed) m_curSelectSlotImg = image;
    }
    auto* button = cell->getComponent<engine::ui::Button>();
    if (button) button->setInteractable(true);  // a reused cell forgets the companion's marking
    // Positions past the filled cells are drawn locked. An empty cell within them is a free place,
    // drawn without a press handler.
    if (k >= cells.size()) {
      bag_grid::drawLockedCell(cell, look);
      continue;
    }
    // A copy, kept by the press handler, so that refilling the vector does not leave the handler
    // with a dangling reference.
    const slotItem item = cells[k];
    if (item.empty()) {
      bag_grid::drawCell(cell, item, nullptr, look);
      continue;
    }
    engine::Ref<engine::GameObject> cellRef(cell);
    bag_grid::drawCell(cell, item, [this, cellRef, k, item] { pressCell(cellRef.get(), static_cast<int>(k), item); }, look);
    const bool weapon = isWeaponRecord(item.m_Dataidx);
    // The first weapon cell drawn becomes the equip lesson's target; later weapon cells do not
    // replace it, and once the lesson is complete none is picked.
    if (weapon && !m_teachTargetObj && !PlayerData::isTeachComplete(teachIdx_equipWp)) m_teachTargetObj = cell;
    // In the companion's form a weapon the companion cannot use stays visible but takes no press.
    if (weapon && button && !m_isRole && teamData && !teamData->canUseWeapon(item.m_Dataidx)) button->setInteractable(false);
  }
  return node;
}

void BagView::pressCell(engine::GameObject* cell, int position, const slotItem& item) {
  // The old mark goes before the new one is set, so pressing the same cell again still ends with
  // it marked.
  if (m_curSelectSlotImg) m_curSelectSlotImg->setSprite(m_SlotunselectImg);
  m_selectedCell = position;
  m_curSelectSlotImg = cell ? cell->getComponent<engine::ui::Image>() : nullptr;
  if (m_curSelectSlotImg) m_curSelectSlotImg->setSprite(m_slotSelectImg);
  showDetail(item.m_mbIdx, item.m_num);
}

void BagView::slotChange(const std::string&, vorn::DataBundle*) { reloadData(); }

// ---- detail panel ----------------------------------------------------------------------------

void BagView::showDetail(int idx, int num) {
  // Holds the pressed cell's count, not an index; discard reads it to know how much to throw away.
  m_seleSlotIndex = num;
  AudioManager::playAudio("au_Click");
  // idx is looked up in the goods of the page on show, so m_curPage has to be the page the cell
  // was drawn for.
  const BagData::Goods& goods = m_curPage == page_mission ? PlayerData::m_bagData.m_taskGoods : PlayerData::m_bagData.m_normalGoods;
  const MaterialRef* found = goods.find(idx);
  // An item that has left the bag since its cell was drawn opens no panel.
  if (!found || !*found) return;
  m_curSelectedMaterial = *found;
  // The lesson's pointer goes to the repair button and its mask takes every other touch: a
  // crowbar that offers no repair would hold the bag shut, so the lesson waits for a worn one.
  if ((*found)->m_matIdx == kRepairLessonItem && !PlayerData::isTeachComplete(teachIdx_Repair) &&
      item_detail::offersRepair(**found)) {
    // Raised before the detail panel opens, because onDetailShown checks it: otherwise the pointer
    // would go to the use button in the middle of the repair lesson.
    isExeuatTeach = true;
    startCoroutine(excuteTeachRepair());
  }
  showDetail(*found);
}

// The equipment panels' presses come straight here, skipping the search through the bag, since
// worn pieces are kept in playerMaterialManager.
void BagView::showDetail(const MaterialRef& mb) { showItemDetail(mb); }

void BagView::onDetailShown() {
  if (mTeachPanel && !isExeuatTeach) teachPointAtUse();
}

void BagView::onPlayerEquip() {
  // The step after equipping in the lesson is leaving the bag; without a teach panel there is
  // nothing to point with.
  if (mTeachPanel) teachPointAtExit();
}

void BagView::onRepairPanelOpen() {
  if (!PlayerData::isTeachComplete(teachIdx_Repair) && mTeachPanel) teachRepairTwo();
}

// ---- header and equipment panel --------------------------------------------------------------

void BagView::updateRoleAttribute() { m_isRole ? updatePlayerIns() : updatePlayerIns_TeamMate(); }

void BagView::updatePlayerIns() {
  equipment_panel::drawPlayer(m_headTransform.get(), m_equipRoot.get(), [this](const MaterialRef& mb) { showDetail(mb); },
                              def, def_kang);
}

void BagView::updatePlayerIns_TeamMate() {
  // The companion's form can be enabled before a companion is set; nothing is drawn then and the
  // companion lesson does not start.
  if (!teamData) return;
  equipment_panel::drawCompanion(m_headTransform.get(), m_teamEquipRoot.get(), *teamData,
                                 [this](const MaterialRef& mb) { showDetail(mb); }, def, def_kang);
  if (!PlayerData::isTeachComplete(teachIdx_teammate)) teammateTeach(0);
}

// ---- where the bag's items live --------------------------------------------------------------

void BagView::wear(const MaterialRef& piece) {
  // A worn piece has to be in playerMaterialManager, since ammo::weaponIn looks up a slot's weapon
  // there by id. It is added before the bag lets go, so there is no moment when it is in neither
  // place.
  playerMaterialManager::AddMaterial(piece);
  PlayerData::m_bagData.removeMaterial(piece->m_idx, piece->m_num, false);
}

void BagView::unwear(const MaterialRef& piece) {
  // Into the bag first: a piece the bag cannot take stays in the storehouse, where it is found at
  // home, instead of being lost.
  const ItemAttr* attr = piece->wear();
  // The wear travels with the piece, so a half-worn weapon does not come back as new. A count of
  // zero still returns one piece.
  if (!PlayerData::m_bagData.addMaterial(piece->m_matIdx, std::max(1, piece->m_num), attr)) return;
  playerMaterialManager::RemoveMaterial(piece);
}

// Shots carry no wear, hence the null attribute.
void BagView::returnShots(int dataId, int count) { PlayerData::m_bagData.addMaterial(dataId, count, nullptr); }

void BagView::consumeOne(const MaterialRef& item) { PlayerData::m_bagData.removeMaterial(item->m_idx, 1, false); }

void BagView::discard(const MaterialRef& item) {
  // A stack of 120 shown in a cell of 30 loses 30; with no cell count set, the whole stack goes.
  const int count = m_seleSlotIndex > 0 ? m_seleSlotIndex : item->m_num;
  PlayerData::m_bagData.removeMaterial(item->m_idx, count, false);
}

// Counts free places, not room for more units in stacks already begun.
int BagView::freeSlots() const { return PlayerData::m_bagData.getEmptySlots(); }

ENGINE_COMPONENT(BagView)
