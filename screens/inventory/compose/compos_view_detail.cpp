// The detail of the selected recipe: its header, the ingredient cells held against needed, the
// bench cell with the level the recipe needs, the make block with the amount (plus and minus,
// repeating while held) and the tip of a bench busy with another order.
#include <algorithm>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/language_pair.hpp"
#include "framework/core/global.hpp"
#include "framework/services/audio_manager.hpp"
#include "framework/ui/pointer_button.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "player/recipe.hpp"
#include "screens/hud/item_card/item_des_view.hpp"
#include "screens/inventory/compose/compos_view.hpp"
#include "screens/inventory/compose/compose_nodes.hpp"
#include "screens/inventory/compose/production_order.hpp"

using compose_nodes::benchLevel;
using compose_nodes::itemRecord;
using compose_nodes::setSprite;
using compose_nodes::setText;
using compose_nodes::show;
using vorn::Common::GameData;
using vorn::Common::MaterialData;

namespace {

// Turns a row and column into one running cell number; it has to match the cells per row in the
// prefab.
constexpr int kCellsPerNeedRow = 4;
constexpr int kTopLevel = 2;
constexpr int kEntriesForSecondRow = 5;
// Seconds between repeats while plus or minus is held, so at most four steps a second.
constexpr float kRepeatSeconds = 0.25f;

// Removes what a cell's button did for the recipe shown before.
void clearCellButton(engine::GameObject* cell) {
  if (auto* pointer = cell->getComponent<PointerButton>()) {
    pointer->onPointDown.removeAllListeners();
    pointer->onPointUp.removeAllListeners();
  }
  if (auto* button = cell->getComponent<engine::ui::Button>()) button->onClick.removeAllListeners();
}

bool isBlueprint(int dataId) {
  // An id without a record counts as no blueprint.
  const MaterialData* md = itemRecord(dataId);
  return md && md->m_type == vorn::material_type_tuzhi;
}

// Exactly enough is still white: 5 held for 5 needed is white, 4 held is red.
engine::Color heldColour(int held, int need) { return held < need ? vorn::Global::m_red : engine::Color::white(); }

}  // namespace

// Selects a recipe and redraws its whole detail with the amount back at 1. An unknown id or an
// empty record returns first, leaving the previous selection and its texts in place.
void ComposView::keyCompAttr(int itemidx, bool haveDraw) {
  const auto* found = GameData::m_materialData.find(itemidx);
  if (!found || !*found) return;
  const std::shared_ptr<MaterialData> md = *found;
  AudioManager::playAudio("au_Click");
  // Has to be replaced before the draw calls below, because they append to textDic. Entries left
  // from the last recipe would make redrawAmount write old numbers into the reused texts.
  m_selection = Selection{md, 1, itemidx, haveDraw, {}, {}};
  if (m_detailBg) {
    setSprite(m_detailBg.get(), "detailIcon", md->m_icon);
    setText(m_detailBg.get(), "detailName", md->m_Name);
    // The item texts mark a line break with '#'.
    std::string des = md->m_Describ;
    std::replace(des.begin(), des.end(), '#', '\n');
    setText(m_detailBg.get(), "detailDes", des);
  }
  // More than two children means a second ingredient row exists, since the last child is the make
  // block and not a row.
  if (m_needBg && md->m_productMaterialId.size() >= kEntriesForSecondRow && m_needBg->childCount() > 2)
    m_needBg->child(1)->setActive(true);
  drawIngredientCells(*md);
  drawMakeBlock(*md);
}

// Fills the fixed grid of cells in m_needBg. The first cell belongs to the bench, the others take
// the ingredients in order, and cells left over are blanked. Each ingredient shown is also added
// to textDic, so that redrawAmount can rescale it without a new lookup.
void ComposView::drawIngredientCells(const MaterialData& md) {
  if (!m_needBg || m_needBg->childCount() == 0) return;
  const std::vector<recipe::Ingredient> entries = recipe::ingredients(md);
  // A blueprint the recipe names first is needed but never shown.
  const int skip = !entries.empty() && isBlueprint(entries.front().dataId) ? 0 : 1;
  // Stops one short of the end because the last child is the make block.
  for (size_t r = 0; r + 1 < m_needBg->childCount(); ++r) {
    engine::GameObject* row = m_needBg->child(r);
    for (size_t c = 0; c < row->childCount(); ++c) {
      engine::GameObject* cell = row->child(c);
      if (r == 0 && c == 0) {
        drawBenchCell(cell, md);
        continue;
      }
      // Cells are reused between recipes, so this runs before the shown test: a blanked cell must
      // lose its old click too, and a filled one must not open two cards.
      clearCellButton(cell);
      // With skip 1, cell 1 of row 0 gives 1 - 1 = entry 0, and cell 0 of row 1 gives 4 - 1 =
      // entry 3. With a leading blueprint skip is 0: entry 0 falls on the bench cell, which never
      // gets here, and cell 1 takes entry 1.
      const int entry = static_cast<int>(c + kCellsPerNeedRow * r) - skip;
      const bool shown = entry >= 0 && entry < static_cast<int>(entries.size());
      for (const char* child : {"Icon", "Text1", "Text2"}) show(cell, child, shown);
      if (!shown) continue;
      const recipe::Ingredient& in = entries[static_cast<size_t>(entry)];
      if (const MaterialData* record = itemRecord(in.dataId)) setSprite(cell, "Icon", record->m_icon);
      const int held = playerMaterialManager::getMaterialNumByMaterialDataIdx(in.dataId);
      engine::ui::Text* heldText = compose_nodes::part<engine::ui::Text>(cell, "Text1");
      engine::ui::Text* needText = compose_nodes::part<engine::ui::Text>(cell, "Text2");
      if (heldText) {
        heldText->setText(std::to_string(held));
        heldText->setColor(heldColour(held, in.count));
      }
      if (needText) needText->setText("/" + std::to_string(in.count));
      // Stores the need for one run and the count held now. Later amount changes work from this
      // snapshot, so a change in the storehouse needs a new keyCompAttr to show.
      m_selection.textDic.push_back({needText, in.count, heldText, held});
      // Copied for the handler, as the reference points into a local list that is gone when the
      // button is clicked.
      const int id = in.dataId;
      if (auto* button = cell->getComponent<engine::ui::Button>()) button->onClick.addListener([this, id] { openItemCard(id); });
    }
  }
}

// Shows the bench's level against the level the recipe needs. Both count from 0 and are printed
// plus one: a bench at 1 for a recipe needing 2 reads "LV.2/" and "LV.3", with the numbers in red.
void ComposView::drawBenchCell(engine::GameObject* cell, const MaterialData& md) {
  for (const char* child : {"Icon", "Text1", "Text2"}) show(cell, child, true);
  const int level = PlayerData::getWorkBenchLevel(m_curType);
  const int shown = std::min(level, kTopLevel);
  const int needed = md.m_WorkBenchLevel;
  // Keeps update() from taking this level for a change and rebuilding the grid.
  m_curLevel = shown;
  if (m_upgradeBut) m_upgradeBut->setActive(level < kTopLevel);
  if (const WorkBenchUpgrade* record = benchLevel(m_curType, shown)) setSprite(cell, "Icon", record->m_uiIcon);
  const std::string have = std::to_string(shown + 1), need = std::to_string(needed + 1);
  if (shown >= needed) {
    setText(cell, "Text1", "LV." + have + "/");
    setText(cell, "Text2", "LV." + need);
  } else {
    setText(cell, "Text1", "LV.<color=#ff0000>" + have + "</color>/");
    setText(cell, "Text2", "LV.<color=#ff0000>" + need + "</color>");
  }
}

void ComposView::drawMakeBlock(const MaterialData& md) {
  engine::GameObject* block = m_needBg ? m_needBg->findChild("Button") : nullptr;
  if (!block) return;
  const int id = md.m_Id;
  if (engine::ui::Text* num = compose_nodes::part<engine::ui::Text>(block, "txtNum")) {
    num->setText(std::to_string(md.getProdectNum()));
    // The null held text marks this as the product count, which redrawAmount prints without a
    // slash and without recolouring.
    m_selection.textDic.push_back({num, md.getProdectNum(), nullptr, 0});
  }
  engine::ui::Button* make = makeBlockButton("btnMake");
  engine::ui::Button* add = makeBlockButton("btnAdd");
  engine::ui::Button* red = makeBlockButton("btnRed");
  m_selection.btnMake = block->findChild("btnMake");
  if (make) {
    make->onClick.removeAllListeners();
    make->onClick.addListener([this] { this->make(); });
  }
  if (add) {
    // The amount starts at 1, so plus is open only if two runs can be made.
    add->setInteractable(playerMaterialManager::CanCompositeMaterial(id, 2));
    // The button outlives the recipe; without clearing, one click would step once for every recipe
    // viewed so far.
    add->onClick.removeAllListeners();
    add->onClick.addListener([this] { stepAmount(1); });
  }
  if (red) {
    red->onClick.removeAllListeners();
    red->onClick.addListener([this] { stepAmount(-1); });
    red->setInteractable(false);
  }
  if (make && playerMaterialManager::CanCompositeMaterial(id, 1)) {
    make->setInteractable(true);
  } else if (make) {
    // When not even one run can be made, the click explains why instead of calling make().
    make->onClick.removeAllListeners();
    make->onClick.addListener([this] { toast(vorn::Common::byLanguage("Insufficient material!", "材料不足!")); });
  }
  // Only a timed recipe can find the bench busy, and only with a different product. An order for
  // this same product leaves the amount controls in place.
  auto order = ProductionOrder::isTimed(m_curType, md) ? ProductionOrder::of(m_curType) : std::nullopt;
  showBusyTip(block, order && !order->idle() && order->product() != id);
}

// Swaps the make controls for the busy tip, or back again. Both directions are set on each call
// because the block is shared by all recipes.
void ComposView::showBusyTip(engine::GameObject* block, bool busy) {
  for (const char* control : {"btnMake", "txtNum", "btnRed", "btnAdd"}) show(block, control, !busy);
  show(block, "makeTip", busy);
  if (auto* image = block->getComponent<engine::ui::Image>()) image->setEnabled(!busy);
  if (!busy) return;
  const bool cooking = m_curType == ControlBench_type_cooking;
  engine::GameObject* des = block->find("makeTip/cookingDes");
  if (auto* title = des ? des->getComponent<CustomText>() : nullptr)
    title->flushTextKey(cooking ? TextKey::key_zhizuozhong : TextKey::key_zhizuozhong_gongju);
  engine::GameObject* line = des && des->childCount() > 0 ? des->child(0) : nullptr;
  if (auto* text = line ? line->getComponent<CustomText>() : nullptr)
    text->flushTextKey(cooking ? TextKey::key_zhizuozhongDes : TextKey::key_zhizuozhongdes_gongju);
}

void ComposView::openItemCard(int itemId) {
  const MaterialData* record = itemRecord(itemId);
  const int kind = record ? static_cast<int>(record->m_type) : -1;
  // The equipment test is a range, so it depends on the order of the enum: a kind inserted between
  // these two would get the compact card as well.
  const bool small = (kind >= vorn::material_type_equip_cap && kind <= vorn::material_type_wuqi) ||
                     kind == vorn::material_type_danyao || kind == vorn::material_type_tuzhi;
  itemDesView::show(itemId, small ? itemDesView::Form::compact : itemDesView::Form::full);
}

// ---- the amount ------------------------------------------------------------------------------

engine::ui::Button* ComposView::makeBlockButton(const char* name) const {
  engine::GameObject* block = m_needBg ? m_needBg->findChild("Button") : nullptr;
  engine::GameObject* go = block ? block->findChild(name) : nullptr;
  return go ? go->getComponent<engine::ui::Button>() : nullptr;
}

// Moves the amount by one step, from a click or from a held button. It never drops below 1, while
// the upper end is kept by disabling plus: on reaching 4, plus stays open only if 5 runs can be
// made.
void ComposView::stepAmount(int by) {
  if (!m_selection.md) return;
  AudioManager::playAudio("au_Click");
  m_selection.num = std::max(1, m_selection.num + by);
  const int id = m_selection.md->m_Id, n = m_selection.num;
  if (engine::ui::Button* red = makeBlockButton("btnRed")) red->setInteractable(n > 1);
  redrawAmount();
  if (engine::ui::Button* add = makeBlockButton("btnAdd")) add->setInteractable(playerMaterialManager::CanCompositeMaterial(id, n + 1));
  if (engine::ui::Button* make = makeBlockButton("btnMake")) make->setInteractable(playerMaterialManager::CanCompositeMaterial(id, n));
}

// Rewrites the numbers that follow the amount. At 4 runs, an ingredient needing 3 a run shows
// "/12" and its held count of 10 turns red, while a product giving 2 a run shows "8".
void ComposView::redrawAmount() {
  const int n = m_selection.num;
  for (const Selection::Scaled& entry : m_selection.textDic) {
    if (!entry.text) continue;
    const int total = entry.perRun * n;
    if (!entry.held) {
      entry.text->setText(std::to_string(total));
      continue;
    }
    entry.text->setText("/" + std::to_string(total));
    entry.held->setColor(heldColour(entry.heldCount, total));
  }
}

// The press only sets a flag; repeatHeldButtons does the stepping from update(). Clearing the
// timer makes the first repeat wait a full interval.
void ComposView::clickDownAdd() {
  isClickDown = true;
  clickTimer = 0;
}

void ComposView::clickUpAdd() {
  isClickDown = false;
  clickTimer = 0;
}

void ComposView::clickDownDele() {
  isClickDele = true;
  clickTimer = 0;
}

void ComposView::clickUpDele() {
  isClickDele = false;
  clickTimer = 0;
}

void ComposView::repeatHeldButtons(float dt) {
  const struct {
    bool held;
    const char* button;
  } held[] = {{isClickDown, "btnAdd"}, {isClickDele, "btnRed"}};
  for (const auto& h : held) {
    if (!h.held) continue;
    clickTimer += dt;
    engine::ui::Button* button = makeBlockButton(h.button);
    // A disabled button gets no repeats, which is what stops a held plus at the last affordable
    // amount and a held minus at 1. With frames of 0.1 s, the third one reaches 0.3 and fires.
    if (clickTimer > kRepeatSeconds && button && button->interactable()) {
      // Goes through the click listeners, so a repeat runs the same stepAmount as a click and
      // updates the limits before the next one.
      button->onClick.invoke();
      clickTimer = 0;
    }
  }
}
