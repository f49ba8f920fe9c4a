/*
 * Offers a set of items for picking up beside a grid of the carried bag, and moves them into
 * PlayerData::m_bagData one cell at a time or all together. m_pickedItem holds what is still on
 * offer; after a transfer flushPickedItem cuts it into the cells of m_pickedSlot, while reloadData
 * rebuilds the bag's cells. setPickItem only stores the offer, so it has to run before start,
 * which draws both lists. While the view is open the move stick is off and, after the slide-in,
 * the player's collider too; closeSteps undoes both and hands the leftovers to the m_onclose
 * handlers.
 */
#include "screens/inventory/collect_view.hpp"

#include <algorithm>

#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "combat/player/player_logic.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/language_pair.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/services/talking_data_sdk.hpp"
#include "framework/ui/scroll_list.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/equip.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "player/weapon.hpp"
#include "player/world_links.hpp"
#include "screens/hud/game_view.hpp"
#include "screens/inventory/bag_grid.hpp"
#include "screens/inventory/item_detail.hpp"
#include "story/tutorial/guid_view.hpp"

using vorn::BroadcastCenter;
using vorn::Common::GameData;

namespace {

constexpr float kSlideHeight = 500;
constexpr float kSlideSeconds = 0.4f;
constexpr float kTaskTipStart = 450;
constexpr float kTaskTipSeconds = 0.5f;

}  // namespace

void CollectView::reflect(engine::Fields<CollectView>& f) {
  f.inherit<BaseUI>()
      .add("m_viewName", &CollectView::m_viewName)
      .add("m_buttonName", &CollectView::m_buttonName)
      .add("m_listView", &CollectView::m_listView)
      .add("m_pickView", &CollectView::m_pickView)
      .add("m_detailPanel", &CollectView::m_detailPanel)
      .add("m_SlotText", &CollectView::m_SlotText)
      .add("m_rootGm", &CollectView::m_rootGm)
      .add("m_taskTip", &CollectView::m_taskTip);
}

// isCollect only chooses the wording: false changes the title and the button to the reward texts.
// The items are treated alike either way.
void CollectView::setPickItem(const PickItems& dic, bool isCollect) {
  m_pickedItem = dic;
  if (isCollect) return;
  // Keyed, not written: the labels show their key's text in the current language when they
  // start, which is after this.
  if (m_viewName) m_viewName->flushTextKey(TextKey::key_rewardItem);
  if (m_buttonName) m_buttonName->flushTextKey(TextKey::key_getAll);
}

void CollectView::start() {
  BaseUI::start();
  if (m_rootGm) {
    engine::Transform& body = m_rootGm->transform();
    const engine::Vec2 home = body.localPosition();
    body.setLocalPosition({home.x, home.y + kSlideHeight});
    // The tween belongs to the body, so closing the list kills it before it can switch the
    // player's collider off again.
    engine::tween::localMove(&body, {0, 0}, kSlideSeconds)
        .setEase(engine::Ease::OutBack)
        .setTarget(m_rootGm.get())
        .onComplete([this] { setPlayerStill(true); });
  }
  // The providers must be in place before reloadData and flushPickedItem below make the lists ask
  // for rows.
  bag_grid::useProviders(m_listView.get(), [this] { return ScrollCellNum(); },
                         [this](TabviewView* t, int row) { return scrollListItem(t, row); });
  bag_grid::useProviders(m_pickView.get(), [this] { return PickCellNum(); },
                         [this](TabviewView* t, int row) { return PickListItem(t, row); });
  if (m_detailPanel) m_detailPanel->setActive(false);
  if (m_taskTip) m_taskTip->setActive(false);
  engine::GameObject* root = gameObject();
  item_detail::bindButton(root, "Canvas/ItemView/btn_collectAll", [this] { keyCollectAll(); });
  item_detail::bindButton(root, "Canvas/ItemView/btn_exit", [this] { keyExit(); });
  item_detail::bindButton(root, "Canvas/detail/bg/btn_remove", [this] { keyRemoveMaterial(); });
  item_detail::bindButton(root, "Canvas/detail/bg/btn_close", [this] { keyExitDetail(); });
  item_detail::bindButton(root, "Canvas/taskTip/panel/btn_yes", [this] { keyExitFromTask(); });
  item_detail::bindButton(root, "Canvas/taskTip/panel/btn_no", [this] { noExitFromTask(); });
  reloadData();
  flushPickedItem();
  if (GameView* hud = world_links::hud(); hud && hud->m_moveStick) hud->m_moveStick->setEnabled(false);
  BroadcastCenter::addListener(GameData::BROADCAST_BagSlotChange, vorn::listen(this, &CollectView::slotChange));
}

void CollectView::onDestroy() {
  // closeSteps kills this tween too; here it covers a view destroyed in some other way, since the
  // tween's completion captures this and would run on a dead object.
  if (m_rootGm) engine::tween::kill(m_rootGm.get());
  BroadcastCenter::removeListener(GameData::BROADCAST_BagSlotChange, vorn::listen(this, &CollectView::slotChange));
  BaseUI::onDestroy();
}

void CollectView::slotChange(const std::string&, vorn::DataBundle*) { reloadData(); }

// ---- the bag grid ----------------------------------------------------------------------------

void CollectView::reloadData() {
  // The cells are refilled before the list redraws, since scrollListItem reads them through
  // m_usedSlot without a null test.
  flushNormalSlot();
  m_usedSlot = &m_normalSlot;
  if (m_listView) m_listView->reloadData();
}

void CollectView::flushNormalSlot() {
  m_normalSlot = bag_grid::fillNormal(PlayerData::m_bagData);
  if (m_SlotText) m_SlotText->setText(bag_grid::slotText(PlayerData::m_bagData));
}

// Two rows are added past the bag's capacity, made of locked cells that lead to the shop: 20 slots
// at 5 a row gives 4 + 2 = 6 rows.
int CollectView::ScrollCellNum() { return bag_grid::rowCount(PlayerData::m_bagData.Slots(), m_numOfRow, 2); }

engine::GameObject* CollectView::scrollListItem(TabviewView* tabview, int row) {
  engine::GameObject* node = bag_grid::rowNode(m_listView.get(), tabview, row);
  bag_grid::drawBagRow(node, row, m_numOfRow, *m_usedSlot, [this](const slotItem& item) {
    // One item may fill several cells, so the pressed cell's count is kept for keyRemoveMaterial:
    // of 70 in cells of 30, 30 and 10, pressing the last one and discarding removes 10.
    m_seleSlotIndex = item.m_num;
    showDetail(item.m_mbIdx);
  });
  return node;
}

// ---- the pick list ---------------------------------------------------------------------------

void CollectView::flushPickedItem() {
  // Cuts m_pickedItem into cells and pads the last row with empty ones, so the size is a multiple
  // of m_numOfPickRow. The cells carry instance id 0, since the offer holds only data ids and
  // counts.
  m_pickedSlot.clear();
  for (const auto& [id, count] : m_pickedItem) {
    const auto* found = GameData::m_materialData.find(id);
    if (!found || !*found) {
      engine::log::error("CollectView: the pick list offers item ", id, ", which the item table does not have");
      continue;
    }
    const auto& record = **found;
    // The range test needs the armour and weapon types to stay next to each other in the enum.
    // Such an item takes one cell whatever its count and shows full durability, as the offer
    // records no wear.
    if (record.m_type >= vorn::material_type_equip_cap && record.m_type <= vorn::material_type_wuqi) {
      m_pickedSlot.push_back(slotItem{id, bag_grid::fullDurability(id), count, 0});
      continue;
    }
    const int stack = record.m_Capacity;
    if (stack <= 0) {
      m_pickedSlot.push_back(slotItem{id, -1, count, 0});
      continue;
    }
    for (int i = 0; i < count / stack; ++i) m_pickedSlot.push_back(slotItem{id, -1, stack, 0});
    if (count % stack > 0) m_pickedSlot.push_back(slotItem{id, -1, count % stack, 0});
  }
  while (m_pickedSlot.size() % static_cast<size_t>(m_numOfPickRow) != 0) m_pickedSlot.push_back(slotItem{});
  if (m_pickView) m_pickView->reloadData();
}

int CollectView::PickCellNum() {
  const int cells = static_cast<int>(m_pickedSlot.size());
  return cells / m_numOfPickRow + (cells % m_numOfPickRow != 0 ? 1 : 0);
}

engine::GameObject* CollectView::PickListItem(TabviewView* tabview, int row) {
  engine::GameObject* node = bag_grid::rowNode(m_pickView.get(), tabview, row);
  if (!node) return nullptr;
  for (size_t c = 0; c < node->childCount(); ++c) {
    const size_t k = c + static_cast<size_t>(row) * static_cast<size_t>(m_numOfPickRow);
    // Past the end the cell is empty, not locked as in the bag grid: this list has no capacity
    // limit.
    const slotItem item = k < m_pickedSlot.size() ? m_pickedSlot[k] : slotItem{};
    bag_grid::drawCell(node->child(c), item, [this, item] { PickItem(item.m_Dataidx, item.m_num); });
  }
  return node;
}

void CollectView::PickItem(int dataIdx, int num) {
  AudioManager::playAudio("au_Click");
  int* offered = m_pickedItem.find(dataIdx);
  if (!offered) return;  // a cell drawn before the list changed
  // Limited by the bag's room, the pressed cell and what is still offered: room 20, a cell of 30
  // and 50 offered takes 20 and leaves 30 on offer.
  const int n = std::min({PlayerData::m_bagData.CanFillNumOfMaterialDataId(dataIdx), num, *offered});
  if (n < 1) return toast(GameData::getMsgByKey(TextKey::key_box_over));
  int notAdded = 0;
  PlayerData::m_bagData.addMaterial(dataIdx, n, nullptr, &notAdded);
  *offered -= n - notAdded;
  // The pointer offered leads into the entry being erased, so nothing may read it afterwards.
  if (*offered <= 0) m_pickedItem.erase(dataIdx);
  reloadData();
  flushPickedItem();
}

void CollectView::keyCollectAll() {
  AudioManager::playAudio("au_Click");
  if (!m_pickedItem.empty()) {
    PickItems left;
    for (const auto& [id, count] : m_pickedItem) {
      // Asked anew for each item, because those added before it have already used up room.
      const int room = PlayerData::m_bagData.CanFillNumOfMaterialDataId(id);
      if (room <= 0) {
        left.set(id, count);
        continue;
      }
      int notAdded = 0;
      const int n = std::min(room, count);
      if (n >= 1) PlayerData::m_bagData.addMaterial(id, n, nullptr, &notAdded);
      // What did not fit plus what the bag refused: 10 offered with room for 6 and 1 refused
      // leaves 4 + 1 = 5.
      if (count - n + notAdded != 0) left.set(id, count - n + notAdded);
    }
    m_pickedItem = std::move(left);
    // During the first main tasks, collecting completes the collect lesson and goes straight on to
    // keyExit, even with items left over. The event is sent only while the lesson is still open.
    if (PlayerData::curActivedMainTaskIdx <= 1) {
      if (!PlayerData::isTeachComplete(teachIdx_collect)) {
        if (talkingDataSdk* sdk = talkingDataSdk::_instance()) sdk->onEvent("new_guid3_shiqushouqiang", "param,1");
        PlayerData::completeTeach(teachIdx_collect);
      }
      keyExit();
    }
    // keyExit may have closed the view already, or only opened the confirmation when isFromTask is
    // set; in the second case this block still runs.
    if (!closed_) {
      if (!m_pickedItem.empty())
        toast(vorn::Common::byLanguage("Please add Slot.", "背包格子不足!"));
      else
        closeSteps(false);
    }
  } else if (m_pickView && m_pickView->mScrollRect && m_pickView->mScrollRect->content() &&
             m_pickView->mScrollRect->content()->gameObject()->childCount() > 0) {
    toast(GameData::getMsgByKey(TextKey::key_box_over));
  }
  if (closed_) return;  // the view goes at the end of the frame; nothing more to draw
  reloadData();
  flushPickedItem();
}

// ---- closing ---------------------------------------------------------------------------------

void CollectView::keyExit() {
  // With isFromTask set, closing needs a yes first: keyExitFromTask closes the view,
  // noExitFromTask puts the prompt away.
  if (!isFromTask) return closeSteps(true);
  if (!m_taskTip) return;
  m_taskTip->setActive(true);
  if (engine::GameObject* panel = m_taskTip->child(0)) {
    const engine::Vec2 at = panel->transform().localPosition();
    panel->transform().setLocalPosition({at.x, kTaskTipStart});
    engine::tween::localMove(&panel->transform(), {at.x, 0}, kTaskTipSeconds)
        .setEase(engine::Ease::OutBack)
        .setTimeScaleIndependent();
  }
}

void CollectView::keyExitFromTask() { closeSteps(true); }

void CollectView::noExitFromTask() {
  if (!m_taskTip) return;
  engine::GameObject* panel = m_taskTip->child(0);
  if (!panel) return m_taskTip->setActive(false);
  const engine::Vec2 at = panel->transform().localPosition();
  // The callback holds the tip and not this, and tests it, since the view may be closed before the
  // slide ends.
  engine::Ref<engine::GameObject> tip = m_taskTip;
  engine::tween::localMove(&panel->transform(), {at.x, kTaskTipStart}, kTaskTipSeconds)
      .setEase(engine::Ease::InBack)
      .setTimeScaleIndependent()
      .onComplete([tip] {
        if (tip) tip->setActive(false);
      });
}

void CollectView::closeSteps(bool withClick) {
  if (closed_) return;  // a second close in the same call does nothing
  // Set before the handlers run, so one that closes the view again returns at once; keyCollectAll
  // reads it too, to stop drawing.
  closed_ = true;
  if (GameView* hud = world_links::hud(); hud && hud->m_moveStick) hud->m_moveStick->setEnabled(true);
  if (withClick) AudioManager::playAudio("au_Click");
  if (m_rootGm) engine::tween::kill(m_rootGm.get());
  if (!m_onclose.empty()) {
    // Moved out first, so a handler may add to or clear m_onclose without disturbing the list
    // being run. The handlers get the items left on offer, an empty set when all were taken.
    OnClose handlers = std::move(m_onclose);
    m_onclose.clear();
    handlers.invoke(m_pickedItem);
  }
  if (mTeachPanel) engine::destroy(mTeachPanel.get());
  setPlayerStill(false);
  vorn::UI::UIManager::DestoryTopWithType(vorn::UI::ui_view_dialg_collectView, false);
}

void CollectView::setPlayerStill(bool still) {
  // Only the collider is switched here; movement is held by the stick. Without a player or a
  // circle collider nothing happens.
  PlayerLogic* player = world_links::playerCharacter();
  auto* collider = player ? player->gameObject()->getComponent<engine::CircleCollider2D>() : nullptr;
  if (collider) collider->setEnabled(!still);
}

// ---- the lesson ------------------------------------------------------------------------------

void CollectView::teachCollectDelay() {
  bindMethod("teachCollect", [this] { teachCollect(); });
  invoke("teachCollect", 0.2f);
}

void CollectView::teachCollect() {
  engine::GameObject* canvas = gameObject()->findChild("Canvas");
  if (!canvas) canvas = gameObject();
  engine::GameObject* panel = engine::instantiate("Prefabs/teachPanel", canvas);
  if (!panel) return engine::log::error("CollectView: the pointer overlay \"Prefabs/teachPanel\" is missing");
  panel->transform().setLocalPosition({0, 0});
  panel->transform().setLocalScale({1, 1});
  // Kept before the checks below, so closeSteps removes the overlay even when the lesson finds
  // nothing to point at.
  mTeachPanel = panel;
  auto* guide = panel->getComponent<GuidView>();
  engine::GameObject* target = canvas->find("ItemView/btn_collectAll");
  if (!guide || !target) return engine::log::error("CollectView: the collect lesson has nothing to point at");
  guide->setTargetObject(target, canvas->getComponent<engine::ui::RectTransform>(), true, false);
  if (guide->mTxtPanel) guide->mTxtPanel->setActive(false);
  guide->setMaskColor({0, 0, 0, 0});
  engine::Ref<GuidView> pointer(guide);
  bindMethod("updateTeachClip", [pointer] {
    if (pointer) pointer->updateClip();
  });
  // Longer than the 0.4 seconds of the slide-in, so the hole is fitted to the button where it
  // comes to rest. The callback tests its reference because the overlay may be gone by then.
  invoke("updateTeachClip", 0.45f);
}

// ---- the bag item's detail panel and discard -------------------------------------------------

void CollectView::showDetail(int idx) {
  AudioManager::playAudio("au_Click");
  // Looked up by instance id, so an item that has left the bag since the cell was drawn gives null
  // and the panel does not open.
  const MaterialRef* found = PlayerData::m_bagData.m_normalGoods.find(idx);
  m_curSelectedMaterial = found ? *found : nullptr;
  if (!m_detailPanel || !m_curSelectedMaterial) return;
  m_detailPanel->setActive(true);
  engine::GameObject* bg = m_detailPanel->findChild("bg");
  item_detail::slideIn(bg, 0.5f, false);
  item_detail::draw(bg, *m_curSelectedMaterial);
}

void CollectView::keyExitDetail() {
  AudioManager::playAudio("au_Click");
  if (m_detailPanel) m_detailPanel->setActive(false);
}

void CollectView::keyRemoveMaterial() {
  AudioManager::playAudio("au_Click");
  // Taken out of the member at once, so a second press finds nothing to discard.
  MaterialRef item = std::move(m_curSelectedMaterial);
  m_curSelectedMaterial = nullptr;
  if (item) {
    if (auto weapon = std::dynamic_pointer_cast<Weapon>(item); weapon && weapon->m_curAttr.m_isUsed) {
      // A weapon in use is first taken out of its slot, with -1 for an empty one, so the slot does
      // not go on naming a removed item. The pressed cell's count plays no part here.
      for (int slot = 0; slot < PlayerData::getWeaponCount(); ++slot) {
        if (PlayerData::getUsedWeapon(slot) != item->m_idx) continue;
        PlayerData::setUsedWeapon(slot, -1, true);
        break;
      }
      weapon->m_curAttr.m_isUsed = false;
      playerMaterialManager::RemoveMaterial(item);
    } else if (auto equip = std::dynamic_pointer_cast<Equip>(item); equip && equip->m_curAttr.m_isUsed) {
      // Armour slots are counted from one less than the type's value, so type 3 clears slot 2.
      PlayerData::setUsedEquip(static_cast<int>(item->getType()) - 1, -1);
      playerMaterialManager::RemoveMaterial(item);
    } else {
      PlayerData::m_bagData.removeMaterial(item->m_idx, m_seleSlotIndex, false);
    }
  }
  if (m_detailPanel) m_detailPanel->setActive(false);
  reloadData();
}

void CollectView::keyAddSlot() { engine::log::info("点击了购买格子的按钮"); }

// ---- toasts ----------------------------------------------------------------------------------

engine::ui::RectTransform* CollectView::toastCanvas() {
  // Falls back to the view's own node; without a RectTransform there the result is null and toast
  // shows nothing.
  engine::GameObject* canvas = gameObject()->findChild("Canvas");
  if (!canvas) canvas = gameObject();
  return canvas->getComponent<engine::ui::RectTransform>();
}

void CollectView::toast(const std::string& msg) {
  if (auto* canvas = toastCanvas()) ShowToast(canvas, msg, engine::Color::white(), "ui/Toast", 20, false);
}

ENGINE_COMPONENT(CollectView)
