/*
 * Runs a trade between a trader's offer list and the player's bag, for goods or for gold. The
 * trader is set first; start then binds the two grids, draws them and chooses the first offer.
 * Choosing an offer fills the deal panel and resets the count, which the stepper changes within
 * the stock. Both kinds of deal pass the same refusals, move goods and payment, and end in
 * endDeal, which lowers the trader's stock and redraws from the trader and the bag. The shared
 * state is the chosen offer with its count, and the bag item selected for discard.
 */
#include "screens/inventory/shop_view.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

#include "engine/core/component_registry.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/language_pair.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/global.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/ui/scroll_list.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "screens/inventory/bag_grid.hpp"
#include "screens/inventory/item_detail.hpp"
#include "world/npc/npc_script.hpp"

using vorn::BroadcastCenter;
using vorn::Common::byLanguage;
using vorn::Common::GameData;

namespace {

constexpr int kNeedCells = 6;  // two rows of three

// Null when the parent, the path or the component is missing, so a layout without some node simply
// goes undrawn there.
template <class T>
T* part(engine::GameObject* parent, const char* path) {
  engine::GameObject* go = parent ? parent->find(path) : nullptr;
  return go ? go->getComponent<T>() : nullptr;
}

void show(engine::GameObject* parent, const char* path, bool visible) {
  if (engine::GameObject* go = parent ? parent->find(path) : nullptr) go->setActive(visible);
}

void write(engine::GameObject* parent, const char* path, const std::string& text) {
  if (auto* label = part<engine::ui::Text>(parent, path)) label->setText(text);
}

// A decimal number in its shortest text form ("2", "1.5").
std::string shortest(double v) {
  // std::to_string would give "2.000000". Seven digits also hide the noise of a float widened to
  // double: 0.1f is 0.10000000149 and prints as "0.1". The classic locale keeps the point as
  // decimal sign.
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out.precision(7);
  out << v;
  return out.str();
}

const vorn::Common::MaterialData* recordOf(int id) {
  // find gives a pointer to the table's holder, which can itself be empty; callers get one pointer
  // to test for both cases.
  const auto* found = GameData::m_materialData.find(id);
  return found && *found ? found->get() : nullptr;
}

// Weapons and armour go into the bag one piece per deal.
bool soldByPiece(int id) {
  // A range test on the enum, so it relies on the order of its values: a type placed between these
  // two bounds is dealt by the piece. An unknown id counts as not sold by piece.
  const auto* record = recordOf(id);
  return record && record->m_type >= vorn::material_type_equip_cap && record->m_type <= vorn::material_type_wuqi;
}

}  // namespace

void ShopView::reflect(engine::Fields<ShopView>& f) {
  // Lists the members that refer to nodes of the layout. The trader, the offers and the deal are
  // left out, since code sets them at run time.
  f.inherit<BaseUI>()
      .add("m_npcView", &ShopView::m_npcView)
      .add("m_listView", &ShopView::m_listView)
      .add("m_dealBg", &ShopView::m_dealBg)
      .add("m_NpcImage", &ShopView::m_NpcImage)
      .add("m_SlotText", &ShopView::m_SlotText)
      .add("m_goldText", &ShopView::m_goldText)
      .add("m_detailPanel", &ShopView::m_detailPanel)
      .add("m_detailMask", &ShopView::m_detailMask);
}

void ShopView::initView(std::shared_ptr<vorn::UI::uiParam> param) {
  // Without a parameter, or without "NpcScript" in it, no trader is set and the offers grid stays
  // empty.
  if (!param) return;
  setNpcItem(param->GetObjectValue<engine::Ref<NpcScript>>("NpcScript", nullptr).get());
}

engine::Routine ShopView::initViewFinish() { co_await engine::nextFrame(); }

// Stores the trader and draws the portrait, but does not redraw the grid; start does that, so the
// trader has to be set before it runs.
void ShopView::setNpcItem(NpcScript* npc) {
  if (!npc) return;
  m_npc = npc;
  // Copies the list, not the offers: the entries are shared with the trader, so a lowered stock
  // shows here, while an offer added or dropped shows after flushNpcItem.
  m_npcMaterias = npc->m_npcCurMaterias;
  if (m_NpcImage && !npc->m_icon.empty()) {
    // The layout keeps the portrait clear until a trader with a face comes; the face fits its frame.
    m_NpcImage->setSprite(npc->m_icon);
    m_NpcImage->setColor(engine::Color::white());
  }
}

void ShopView::start() {
  BroadcastCenter::addListener(GameData::BROADCAST_BagSlotChange, vorn::listen(this, &ShopView::slotChange));
  BaseUI::start();
  // The providers come before the first reload below, which asks them for the row count and the
  // rows.
  bag_grid::useProviders(m_listView.get(), [this] { return ScrollCellNum(); },
                         [this](TabviewView* t, int row) { return scrollListItem(t, row); });
  bag_grid::useProviders(m_npcView.get(), [this] { return NpcCellNum(); },
                         [this](TabviewView* t, int row) { return NpcListItem(t, row); });
  if (m_detailPanel) m_detailPanel->setActive(false);
  if (m_detailMask) m_detailMask->setActive(false);
  engine::GameObject* root = gameObject();
  item_detail::bindButton(root, "Canvas/Body/btn_exit", [this] { keyExit(); });
  item_detail::bindButton(root, "Canvas/detail/bg/btn_remove", [this] { keyRemoveMaterial(); });
  item_detail::bindButton(root, "Canvas/detail/bg/btn_close", [this] { keyExitDetail(); });
  // Order matters: flushNpcItem takes the trader's latest list, in which chooseFirstOffer then
  // looks.
  flushNpcItem();
  reloadData();
  chooseFirstOffer();
}

void ShopView::onDestroy() {
  // Names the same object and method as start did, so that the right listener goes; left in place,
  // a bag change would call into a destroyed screen.
  BroadcastCenter::removeListener(GameData::BROADCAST_BagSlotChange, vorn::listen(this, &ShopView::slotChange));
  BaseUI::onDestroy();
}

void ShopView::slotChange(const std::string&, vorn::DataBundle*) { reloadData(); }

void ShopView::keyExit() {
  AudioManager::playAudio("au_Click");
  vorn::UI::UIManager::DestoryTopWithType(vorn::UI::ui_view_dialg_shopView, false);
}

// ---- the offers grid -------------------------------------------------------------------------

void ShopView::flushNpcItem() {
  // Taken afresh each time, because a deal can remove an offer from the trader's list.
  if (m_npc) m_npcMaterias = m_npc->m_npcCurMaterias;
  m_npcSlot.clear();
  for (const NpcMateriaRef& offer : m_npcMaterias) {
    const int id = offer->m_owned.m_MateriaIdx;
    const auto* record = recordOf(id);
    // This range ends at the shoes, unlike the one in soldByPiece: a weapon on offer gets -1 and
    // shows no durability.
    const bool armour = record && record->m_type >= vorn::material_type_equip_cap && record->m_type <= vorn::material_type_equip_shoes;
    // The stock is cut to whole units. The loop below then pads the last row with empty cells: 5
    // offers at 4 a row make 8 cells, while no offers make none.
    m_npcSlot.push_back(slotItem{id, armour ? bag_grid::fullDurability(id) : -1, static_cast<int>(offer->m_owned.m_MateriaNum), 0});
  }
  while (m_npcSlot.size() % static_cast<size_t>(m_npcNumOfRow) != 0) m_npcSlot.push_back(slotItem{});
  if (m_npcView) m_npcView->reloadData();
}

int ShopView::NpcCellNum() { return bag_grid::rowCount(static_cast<int>(m_npcSlot.size()), m_npcNumOfRow, 0); }

engine::GameObject* ShopView::NpcListItem(TabviewView* tabview, int row) {
  engine::GameObject* node = bag_grid::rowNode(m_npcView.get(), tabview, row);
  if (!node) return nullptr;
  for (size_t c = 0; c < node->childCount(); ++c) {
    // Row and column give the place in the flat list: row 2, column 1 is 1 + 2 * 4 = 9. A place
    // past the end is drawn as an empty cell.
    const size_t k = c + static_cast<size_t>(row) * static_cast<size_t>(m_npcNumOfRow);
    const slotItem item = k < m_npcSlot.size() ? m_npcSlot[k] : slotItem{};
    // The cell is captured by value, since m_npcSlot is rebuilt after each deal and a reference
    // into it would dangle.
    bag_grid::drawCell(node->child(c), item, [this, item] { ChooseItem(item.m_Dataidx, item.m_num); });
  }
  return node;
}

// ---- the bag grid ----------------------------------------------------------------------------

void ShopView::reloadData() {
  // The cells are rebuilt before the list reloads, because scrollListItem reads its rows from them
  // through m_usedSlot.
  m_normalSlot = bag_grid::fillNormal(PlayerData::m_bagData);
  m_usedSlot = &m_normalSlot;
  if (m_SlotText) m_SlotText->setText(bag_grid::slotText(PlayerData::m_bagData));
  if (m_goldText) m_goldText->setText(std::to_string(PlayerData::Gold()));
  if (m_listView) m_listView->reloadData();
}

int ShopView::ScrollCellNum() { return bag_grid::rowCount(PlayerData::m_bagData.Slots(), m_numOfRow, 1); }

engine::GameObject* ShopView::scrollListItem(TabviewView* tabview, int row) {
  engine::GameObject* node = bag_grid::rowNode(m_listView.get(), tabview, row);
  bag_grid::drawBagRow(node, row, m_numOfRow, *m_usedSlot,
                       [this](const slotItem& item) { showDetail(item.m_mbIdx, item.m_num); });
  return node;
}

// ---- the deal panel --------------------------------------------------------------------------

int ShopView::dealStock() const {
  // With no offer chosen the stock is 0, and a negative one counts as 0, so the count can be
  // clamped to it without a further test.
  return m_dealMateria ? std::max(0, static_cast<int>(m_dealMateria->m_owned.m_MateriaNum)) : 0;
}

// The product is rounded, not the unit: 1.5 a piece for 3 pieces is 4.5, so 5 are taken, not 6.
// The small subtraction absorbs float noise: 0.1f times 10 is slightly above 1 and would otherwise
// cost 2.
int ShopView::neededUnits(float perUnit, int count) {
  // Rounded up once, so that what is checked is exactly what is taken.
  return static_cast<int>(std::ceil(static_cast<double>(perUnit) * count - 1e-6));
}

void ShopView::chooseFirstOffer() {
  if (m_npcMaterias.empty()) return;
  const NpcMateria& first = *m_npcMaterias.front();
  ChooseItem(first.m_owned.m_MateriaIdx, static_cast<int>(first.m_owned.m_MateriaNum));
}

void ShopView::ChooseItem(int dataIdx, int /*num*/) {
  AudioManager::playAudio("au_Click");
  // Leaves before the offer is reset, so a tap on an empty cell, whose id is -1, keeps the deal
  // panel as it was.
  if (dataIdx < 0) return engine::log::error("传入了错误的商品id");
  // The first offer of the item, the one a sale lowers.
  m_dealMateria = nullptr;
  for (const NpcMateriaRef& offer : m_npcMaterias)
    if (offer->m_owned.m_MateriaIdx == dataIdx) {
      // Keeps the shared entry, not a copy, so dealStock reads the trader's own number.
      m_dealMateria = offer;
      break;
    }
  // With no match the offer stays null, and the stepper and both deals then do nothing.
  if (!m_dealMateria) return;
  drawDealPanel(dataIdx);
  // Starting at 1 and stepping down lands on the smallest deal. With a step of 5, 1 - 5 is below 1
  // and becomes 5; with a step of 1 the count stays 1; with only 3 in stock it becomes 3.
  m_dealNum = 1;
  stepDown();
}

// The caller must have set m_dealMateria. This draws what stays fixed for an offer; what depends
// on the count is left to drawDealCount, which ChooseItem reaches through stepDown.
void ShopView::drawDealPanel(int dataIdx) {
  engine::GameObject* deal = m_dealBg.get();
  if (!deal) return;
  write(deal, "needBg/btn/btnBuy/price", std::to_string(m_dealMateria->price));
  if (const auto* record = recordOf(dataIdx)) {
    if (auto* icon = part<engine::ui::Image>(deal, "IconBg/icon")) icon->setSprite(record->m_icon);
    write(deal, "IconName", record->m_Name);
    std::string text = record->m_Describ;
    // The item texts use '#' as a line break.
    std::replace(text.begin(), text.end(), '#', '\n');
    write(deal, "desScroll/Content/Text", text);
  }
  engine::GameObject* needBg = deal->find("needBg");
  if (!needBg) return;
  // Clears what the previous offer left before the needs are filled in. Cells of the first row
  // stay active with their contents hidden, while the second row goes altogether unless there are
  // more than three needs.
  for (size_t r = 0; r < 2; ++r) {
    engine::GameObject* rowNode = needBg->child(r);
    if (!rowNode) continue;
    for (size_t c = 0; c < 3 && c < rowNode->childCount(); ++c) {
      engine::GameObject* cell = rowNode->child(c);
      for (const char* child : {"Icon", "Text1", "Text2", "Text"}) show(cell, child, false);
      if (r == 1) cell->setActive(false);
    }
    if (r == 1) rowNode->setActive(m_dealMateria->m_need.size() > 3);
  }
  for (size_t i = 0; i < m_dealMateria->m_need.size() && i < kNeedCells; ++i) {
    // The rows must be the first two children of needBg: need 4 goes to row 1, column 1.
    engine::GameObject* rowNode = needBg->child(i / 3);
    engine::GameObject* cell = rowNode ? rowNode->child(i % 3) : nullptr;
    if (!cell) continue;
    cell->setActive(true);
    for (const char* child : {"Icon", "Text1", "Text2", "Text"}) show(cell, child, true);
    const int needId = m_dealMateria->m_need[i].m_MateriaIdx;
    if (const auto* record = recordOf(needId))
      if (auto* icon = part<engine::ui::Image>(cell, "Icon")) icon->setSprite(record->m_icon);
    // Text1 is what the bag holds; Text2, what the deal asks, follows from the count and is
    // written in drawDealCount.
    write(cell, "Text1", std::to_string(PlayerData::m_bagData.numOfMaterial(needId)));
  }
  auto bind = [&](const char* path, std::function<void()> action) {
    auto* button = part<engine::ui::Button>(needBg, path);
    if (!button) return;
    // The panel is drawn again for each choice, and without this one tap would step or buy several
    // times.
    button->onClick.removeAllListeners();
    button->onClick.addListener(std::move(action));
  };
  bind("num/btnRed", [this] { stepDown(); });
  bind("num/btnAdd", [this] { stepUp(); });
  bind("btn/btnChange", [this] { BuyItem(); });
  bind("btn/btnBuy", [this] { GoldBuyItem(); });
  // An offer that asks no goods is not bartered, one without a price not sold for gold: either
  // deal would hand the goods over for nothing.
  if (auto* barter = part<engine::ui::Button>(needBg, "btn/btnChange")) barter->setInteractable(!m_dealMateria->m_need.empty());
  if (auto* gold = part<engine::ui::Button>(needBg, "btn/btnBuy")) gold->setInteractable(m_dealMateria->price > 0);
}

void ShopView::stepDown() {
  if (!m_dealMateria) return;
  // The offer's addNum is the size of a step, raised to at least 1 so that the buttons still move
  // the count when it is zero.
  const int step = soldByPiece(m_dealMateria->m_owned.m_MateriaIdx) ? 1 : std::max(1, m_dealMateria->addNum);
  m_dealNum -= step;
  // Falling below 1 goes back to one step, not to zero: from 5 with a step of 5 the count stays 5.
  if (m_dealNum < 1) m_dealNum = step;
  // The stock has the last word, so a count can be less than a step, and is 0 for a sold-out
  // offer.
  m_dealNum = std::min(m_dealNum, dealStock());
  drawDealCount();
}

void ShopView::stepUp() {
  if (!m_dealMateria) return;
  const int step = soldByPiece(m_dealMateria->m_owned.m_MateriaIdx) ? 1 : std::max(1, m_dealMateria->addNum);
  // A piece is limited to one per deal whatever the stock; other goods go up to all of it. With a
  // step of 5 and 12 in stock the count runs 5, 10, 12.
  const int most = soldByPiece(m_dealMateria->m_owned.m_MateriaIdx) ? std::min(1, dealStock()) : dealStock();
  m_dealNum = std::min(m_dealNum + step, most);
  drawDealCount();
}

void ShopView::drawDealCount() {
  engine::GameObject* needBg = m_dealBg ? m_dealBg->find("needBg") : nullptr;
  if (!needBg || !m_dealMateria) return;
  const int step = soldByPiece(m_dealMateria->m_owned.m_MateriaIdx) ? 1 : std::max(1, m_dealMateria->addNum);
  const int most = soldByPiece(m_dealMateria->m_owned.m_MateriaIdx) ? std::min(1, dealStock()) : dealStock();
  // The buttons follow the stepper's own limits: down is off at one step or less, up is off at the
  // most a deal allows.
  if (auto* down = part<engine::ui::Button>(needBg, "num/btnRed")) down->setInteractable(m_dealNum > step);
  if (auto* up = part<engine::ui::Button>(needBg, "num/btnAdd")) up->setInteractable(m_dealNum < most);
  write(needBg, "num/txtNum", std::to_string(m_dealNum));
  write(needBg, "btn/btnBuy/price", std::to_string(m_dealMateria->price * m_dealNum));
  for (size_t i = 0; i < m_dealMateria->m_need.size() && i < kNeedCells; ++i) {
    engine::GameObject* rowNode = needBg->child(i / 3);
    engine::GameObject* cell = rowNode ? rowNode->child(i % 3) : nullptr;
    if (!cell) continue;
    const MateriaPairs& need = m_dealMateria->m_need[i];
    // Shows the exact product, such as 4.5, while the test below uses the rounded-up 5 that the
    // barter takes. The number in the bag turns red when it falls short.
    write(cell, "Text2", shortest(static_cast<double>(need.m_MateriaNum) * m_dealNum));
    const bool enough = PlayerData::m_bagData.numOfMaterial(need.m_MateriaIdx) >= neededUnits(need.m_MateriaNum, m_dealNum);
    if (auto* have = part<engine::ui::Text>(cell, "Text1")) have->setColor(enough ? engine::Color{0, 0, 0, 1} : vorn::Global::m_red);
  }
}

// ---- deals -----------------------------------------------------------------------------------

bool ShopView::dealRefused(bool plainCountToast) {
  // The caller must have checked that an offer is chosen. The stock is tested first because a
  // sold-out offer also has a count of 0 and should be reported as sold out.
  const int id = m_dealMateria->m_owned.m_MateriaIdx;
  if (dealStock() <= 0) {
    AudioManager::playAudio("au_TransactionFailure");
    toast(byLanguage("Sold Out!", "已售空!"));
    return true;
  }
  if (m_dealNum <= 0) {
    AudioManager::playAudio("au_TransactionFailure");
    plainCountToast ? plainToast("How many do you want to buy?") : toast("How many do you want to buy?");
    return true;
  }
  if (m_dealNum > dealStock()) {
    AudioManager::playAudio("au_TransactionFailure");
    toast(byLanguage("Not that many left!", "库存不足!"));
    return true;
  }
  // The room the bag has for this item, partly filled stacks included.
  if (PlayerData::m_bagData.CanFillNumOfMaterialDataId(id) < m_dealNum) {
    toast(byLanguage("Not enough Slot", "背包空间不足!"));
    return true;
  }
  return false;
}

void ShopView::BuyItem() {
  // dealRefused comes last, so its sounds and toasts are heard only for an offer that can be
  // bartered.
  if (!m_dealMateria || m_dealMateria->m_need.empty() || dealRefused(false)) return;
  // Every need is checked before the bag is touched, so a barter that lacks its last good takes
  // none of the others.
  for (const MateriaPairs& need : m_dealMateria->m_need) {
    if (PlayerData::m_bagData.numOfMaterial(need.m_MateriaIdx) >= neededUnits(need.m_MateriaNum, m_dealNum)) continue;
    AudioManager::playAudio("au_TransactionFailure");
    return toast(byLanguage("Insufficient quantity!", "需求物品不足!"));
  }
  AudioManager::playAudio("au_SuccessfulTrade");
  const int id = m_dealMateria->m_owned.m_MateriaIdx;
  const int count = m_dealNum;
  // A copy, so the list of needs stays whole while the bag changes and until the payment is done.
  const std::vector<MateriaPairs> needs = m_dealMateria->m_need;
  // The goods go in before the payment comes out, which matches dealRefused: it measured the room
  // with the payment still in the bag. A full bag therefore refuses a barter even if paying would
  // free a slot.
  PlayerData::m_bagData.addMaterial(id, count, nullptr);
  for (const MateriaPairs& need : needs) PlayerData::m_bagData.removeMaterial(need.m_MateriaIdx, neededUnits(need.m_MateriaNum, count), true);
  endDeal(id, count);
}

void ShopView::GoldBuyItem() {
  AudioManager::playAudio("au_Click");
  if (!m_dealMateria || m_dealMateria->price <= 0 || dealRefused(true)) return;
  // The count is at least 1 here, since dealRefused turned away anything lower, and so is the
  // price, so the cost is positive.
  const int cost = m_dealMateria->price * m_dealNum;
  // Gold that exactly pays is enough.
  if (PlayerData::Gold() < cost) return toast(byLanguage("Insufficient fund", "金币不足!"));
  const int id = m_dealMateria->m_owned.m_MateriaIdx;
  const int count = m_dealNum;
  // The gold is lowered before the broadcast, so listeners that read it get the new amount.
  PlayerData::Gold(PlayerData::Gold() - cost);
  BroadcastCenter::BoradCast(GameData::BROADCAST_BuyEvent, nullptr);
  AudioManager::playAudio("au_SuccessfulTrade");
  PlayerData::m_bagData.addMaterial(id, count, nullptr);
  endDeal(id, count);
}

void ShopView::endDeal(int dataId, int count) {
  // The trader's stock is lowered first, then the offer is asked for again, since the trader may
  // no longer have one for this item.
  if (m_npc) m_npc->buyItem(dataId, count);
  m_dealMateria = m_npc ? m_npc->getMateriaRef(dataId) : nullptr;
  reloadData();
  // Has to come before ChooseItem, which searches the list refreshed here.
  flushNpcItem();
  // When the offer is gone the panel moves on to the first one left. Otherwise the same item is
  // chosen again, which puts the count back to one step.
  if (!m_dealMateria) return chooseFirstOffer();
  ChooseItem(dataId, static_cast<int>(m_dealMateria->m_owned.m_MateriaNum));
}

// ---- the bag item's detail panel and discard -------------------------------------------------

void ShopView::showDetail(int idx, int num) {
  if (m_detailMask) m_detailMask->setActive(true);
  AudioManager::playAudio("au_Click");
  // idx is the instance id of the bag item, not its data id, as two items of the same kind can be
  // separate instances.
  const MaterialRef* found = PlayerData::m_bagData.m_normalGoods.find(idx);
  m_curSelectedMaterial = found ? *found : nullptr;
  // The units in the tapped cell, kept for the discard, which may take less than the item's whole
  // number.
  m_curSeletSlotNum = num;
  if (!m_detailPanel || !m_curSelectedMaterial) return;
  m_detailPanel->setActive(true);
  item_detail::slideIn(m_detailPanel.get(), 0.4f, true);
  item_detail::draw(m_detailPanel->findChild("bg"), *m_curSelectedMaterial);
}

void ShopView::keyExitDetail() {
  if (m_detailMask) m_detailMask->setActive(false);
  AudioManager::playAudio("au_Click");
  if (m_detailPanel) m_detailPanel->setActive(false);
}

void ShopView::keyRemoveMaterial() {
  AudioManager::playAudio("au_Click");
  if (m_curSelectedMaterial) {
    const bool whole = m_curSelectedMaterial->wear() != nullptr;  // a weapon or armour piece
    // A piece that wears goes whole; for other goods just the units of the tapped cell go. The
    // item is named by its instance id here, with false as the last argument, where a barter
    // passes a data id with true.
    const int count = whole ? m_curSelectedMaterial->m_num : m_curSeletSlotNum;
    PlayerData::m_bagData.removeMaterial(m_curSelectedMaterial->m_idx, count, false);
  }
  // Forgotten after the discard, so a second press removes nothing.
  m_curSelectedMaterial = nullptr;
  if (m_detailMask) m_detailMask->setActive(false);
  if (m_detailPanel) m_detailPanel->setActive(false);
  reloadData();
}

// ---- toasts ----------------------------------------------------------------------------------

engine::ui::RectTransform* ShopView::toastCanvas() {
  // Falls back to the screen's own node when there is no "Canvas" child. The result is still null
  // if that node has no RectTransform, and both toast methods then show nothing.
  engine::GameObject* canvas = gameObject()->findChild("Canvas");
  if (!canvas) canvas = gameObject();
  return canvas->getComponent<engine::ui::RectTransform>();
}

void ShopView::toast(const std::string& msg) {
  if (auto* canvas = toastCanvas()) ShowToast(canvas, msg, engine::Color::white(), "ui/Toast", 20, false);
}

// Same as toast but through the ShowToast overload that takes no prefab path; dealRefused uses it
// for the gold deal's count message.
void ShopView::plainToast(const std::string& msg) {
  if (auto* canvas = toastCanvas()) ShowToast(canvas, msg, engine::Color::white(), 20);
}

ENGINE_COMPONENT(ShopView)
