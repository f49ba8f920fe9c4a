// The recipe grid of the crafting dialog: which recipes the bench lists and in which sections,
// the sections of five cells a row with their star marks, folding a section, and selecting a
// recipe.
#include <algorithm>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/tween/ui/ui_tweens.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/weapon_data.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "player/recipe.hpp"
#include "screens/inventory/compose/compos_view.hpp"
#include "screens/inventory/compose/production_order.hpp"
#include "screens/inventory/compose/compose_nodes.hpp"

using vorn::Common::GameData;
using vorn::Common::MaterialData;

namespace {

// A row prefab holds this many recipe cells as its first children, followed by as many selection
// frames, so this number is also the distance from a cell to its frame.
constexpr int kCellsPerRow = 5;
constexpr engine::Color kGreyed{0.6f, 0.6f, 0.6f, 1};
constexpr float kGreySeconds = 0.01f;
constexpr float kArrowOpen = 90, kArrowClosed = -90;

// The grid's place and size above the production panel, and its scroll bar's.
constexpr engine::Vec2 kTimedGridAt{-173.37f, 77.7f}, kTimedGridSize{417.3f, 294.8f};
constexpr engine::Vec2 kTimedSliderAt{228, 147.399f}, kTimedSliderScale{1, 0.75f};

// The top weapons of the game are shown at every level of their bench (greyed until it is
// reached), so that the player sees what the upgrades lead to.
bool listedAtAnyLevel(int id) { return (id >= 104 && id <= 109) || (id >= 189 && id <= 193); }

// Gives the section a recipe belongs to. Weapons are split into ranged (arrow or bullet attack)
// and melee; everything else uses its material type as the key. Both kinds of key share one int
// range in m_mdList and sectionTitle, so an attack-distance value must not equal a listed material
// type. A weapon record that is not a WeaponData fails the cast and lands in melee.
int sectionKey(const MaterialData& md) {
  if (md.m_type != vorn::material_type_wuqi) return md.m_type;
  const auto* weapon = dynamic_cast<const vorn::Common::WeaponData*>(&md);
  const bool ranged = weapon && (weapon->m_atkType == vorn::attack_typ_arrow || weapon->m_atkType == vorn::attack_typ_bullet);
  return ranged ? ComposView::atkDistance_type_remote : ComposView::atkDistance_type_melee;
}

// A key without a case of its own gets the melee title, so a new material type on the bench needs
// a case here.
TextKey::TextKey_Idx sectionTitle(int key) {
  switch (key) {
    case vorn::material_type_base: return TextKey::key_materia;
    case vorn::material_type_equip_cap: return TextKey::key_cap;
    case vorn::material_type_equip_cloth: return TextKey::key_cloth;
    case vorn::material_type_equip_glove: return TextKey::key_glove;
    case vorn::material_type_equip_trouser: return TextKey::key_trouser;
    case vorn::material_type_equip_shoes: return TextKey::key_shoes;
    case vorn::material_type_yaoji: return TextKey::key_herb;
    case vorn::material_type_shiwu: return TextKey::key_food;
    case vorn::material_type_danyao: return TextKey::key_bullet;
    case ComposView::atkDistance_type_remote: return TextKey::key_remote;
    default: return TextKey::key_melee;
  }
}

// The player holds a blueprint the recipe uses.
bool holdsBlueprintOf(const MaterialData& md) {
  // One blueprint in the player's possession is enough; ingredients of other types or without an
  // item record are passed over.
  for (const recipe::Ingredient& in : recipe::ingredients(md)) {
    const MaterialData* ingredient = compose_nodes::itemRecord(in.dataId);
    if (ingredient && ingredient->m_type == vorn::material_type_tuzhi && playerMaterialManager::getMaterialByDataID(in.dataId))
      return true;
  }
  return false;
}

void setHeight(engine::GameObject* go, float height) {
  if (auto* rect = go->getComponent<engine::ui::RectTransform>()) rect->setSizeDelta({rect->sizeDelta().x, height});
}

float heightOf(engine::GameObject* go) {
  auto* rect = go->getComponent<engine::ui::RectTransform>();
  return rect ? rect->sizeDelta().y : 0;
}

// The rows of a section together (child 0 is its title).
float rowsHeight(engine::GameObject* section) {
  // Inactive rows are counted too, which foldSection relies on to get the same sum when it closes
  // a section and when it opens it again.
  float sum = 0;
  for (size_t i = 1; i < section->childCount(); ++i) sum += heightOf(section->child(i));
  return sum;
}

}  // namespace

// Refills m_mdList, the recipes by section key, from the item table. Nothing is drawn here:
// showCreateView turns the lists into nodes, so it has to run afterwards for the grid to change.
void ComposView::setBench(ControlBench_type type) {
  m_curType = type;
  applyBenchLayout();
  m_mdList.clear();
  const int level = PlayerData::getWorkBenchLevel(type);
  for (const auto& [id, md] : GameData::m_materialData) {
    if (!md || !md->needCompos() || !playerMaterialManager::hasMateriaDraw(id)) continue;
    // For example, with the bench at level 2 a recipe that needs level 3 is skipped, but one with
    // id 104 stays in the list.
    if (!listedAtAnyLevel(id) && level < md->m_WorkBenchLevel) continue;
    // The type test is a range over the enum, so it depends on every craftable type lying between
    // base and danyao in value.
    if (md->m_WorkBenchIdx != type || md->m_type < vorn::material_type_base || md->m_type > vorn::material_type_danyao)
      continue;
    const int key = sectionKey(*md);
    RecipeList* list = m_mdList.find(key);
    if (!list) list = &m_mdList.set(key, {});
    list->push_back(md);
  }
  // Within a section fewer stars come first; the stable sort leaves recipes with equal stars in
  // the order of the item table.
  for (auto& [key, list] : m_mdList)
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->m_starNum < b->m_starNum; });
}

void ComposView::applyBenchLayout() {
  const bool timed = ProductionOrder::of(m_curType).has_value();
  hud_nodes::show(m_makePancel.get(), timed);
  if (!timed) return;
  if (m_cookDes)
    m_cookDes->flushTextKey(m_curType == ControlBench_type_cooking ? TextKey::key_zhizuodeshiwu : TextKey::key_zhizuodegongju);
  // Both are anchored at their parent's centre, so their anchored position is their local one.
  if (auto* grid = m_grid ? m_grid->getComponent<engine::ui::RectTransform>() : nullptr) {
    grid->setAnchoredPosition(kTimedGridAt);
    grid->setSizeDelta(kTimedGridSize);
  }
  if (auto* slider = m_slider ? m_slider->getComponent<engine::ui::RectTransform>() : nullptr) {
    slider->transform().setLocalScale(kTimedSliderScale);
    slider->setAnchoredPosition(kTimedSliderAt);
  }
}

// Throws the drawn sections away and builds new ones from m_mdList. m_curSelectIdx survives this,
// so drawRecipeCell can mark the selected recipe again on its new cell. With isSelectOne the first
// recipe of the first section is selected instead.
void ComposView::showCreateView(bool, bool isSelectOne) {
  if (!m_content) return;
  // Hidden first, so that the layout leaves them out until they go at the end of the frame.
  for (size_t i = 0; i < m_content->childCount(); ++i) {
    m_content->child(i)->setActive(false);
    engine::destroy(m_content->child(i));
  }
  // The old cell and frame are on their way out; drawRecipeCell sets both again if the selected
  // recipe is still listed.
  currSelectGm = nullptr;
  currSelectGmTx = nullptr;
  engine::GameObject* first = nullptr;
  for (const auto& [key, list] : m_mdList) {
    buildSection(key, list);
    // The new section is taken from the end, because the destroyed ones remain children until the
    // end of the frame and child 0 may be one of them.
    if (!first) first = m_content->child(m_content->childCount() - 1);
  }
  // Child 0 of a section is its title, so fewer than two children means there is no row to select
  // from.
  if (!isSelectOne || !first || first->childCount() < 2) return;
  // Invoking the button runs the same listener as a tap, so selectCell does the marking and the
  // details in both cases.
  engine::GameObject* cell = first->child(1)->child(0);
  if (auto* button = cell ? cell->getComponent<engine::ui::Button>() : nullptr) button->onClick.invoke();
}

// Makes the section node, then its rows, then its height, and fills the cells last. The order
// matters: the height is summed from rows that exist, and each cell is looked up in a row made
// before.
void ComposView::buildSection(int key, const RecipeList& list) {
  if (!m_cellList || !m_cellItem) return;
  engine::GameObject* section = engine::instantiate(*m_cellList, m_content.get());
  if (!section) return;
  section->transform().setLocalScale({1, 1});
  // Named by key and row, so that scenarios reach each cell by its path.
  section->setName("section_" + std::to_string(key));
  engine::GameObject* titleText = section->find("title/Text");
  if (auto* title = titleText ? titleText->getComponent<CustomText>() : nullptr) title->flushTextKey(sectionTitle(key));
  // Rounds up to whole rows: 11 recipes give (11 + 4) / 5 = 3. An empty list still gets one row.
  const int rows = std::max(1, (static_cast<int>(list.size()) + kCellsPerRow - 1) / kCellsPerRow);
  for (int r = 0; r < rows; ++r) {
    if (engine::GameObject* row = engine::instantiate(*m_cellItem, section)) {
      row->transform().setLocalScale({1, 1});
      row->setName("row_" + std::to_string(r));
    }
  }
  // The section starts at the height its prefab has and grows by its rows; foldSection takes off
  // and adds back this same sum.
  setHeight(section, heightOf(section) + rowsHeight(section));
  for (size_t k = 0; k < list.size(); ++k) {
    // The + 1 skips the title. Recipe 7 goes to child 7 / 5 + 1 = 2, the second row, in column 7 %
    // 5 = 2.
    engine::GameObject* row = section->child(k / kCellsPerRow + 1);
    if (row) drawRecipeCell(row, static_cast<int>(k % kCellsPerRow), *list[k]);
  }
  engine::Ref<engine::GameObject> folding(section);
  if (engine::GameObject* spread = section->find("title/btn_spread")) {
    if (auto* button = spread->getComponent<engine::ui::Button>()) {
      button->onClick.removeAllListeners();
      button->onClick.addListener([this, folding] {
        if (folding) foldSection(folding.get());
      });
    }
  }
}

// Fills one cell and wires its button. Only cells with a recipe come through here, so the rest of
// a last row stays as the prefab has it.
void ComposView::drawRecipeCell(engine::GameObject* row, int column, const MaterialData& md) {
  engine::GameObject* cell = row->child(static_cast<size_t>(column));
  // The frame of column 2 is child 7 of the row.
  engine::GameObject* frame = row->child(static_cast<size_t>(column + kCellsPerRow));
  if (!cell) return;
  cell->setActive(true);
  engine::GameObject* icon = cell->findChild("icon");
  hud_nodes::show(icon, true);
  if (auto* image = icon ? icon->getComponent<engine::ui::Image>() : nullptr) image->setSprite(md.m_icon);
  if (engine::GameObject* stars = cell->findChild("stars")) {
    stars->setActive(true);
    // With m_starNum 3, children 0 to 2 are lit and the others hidden.
    for (size_t s = 0; s < stars->childCount(); ++s) stars->child(s)->setActive(static_cast<int>(s) < md.m_starNum);
  }
  const bool selected = md.m_Id == m_curSelectIdx;
  hud_nodes::show(frame, selected);
  // Stored so that the next selectCell knows which frame to hide after a rebuild.
  if (selected) {
    currSelectGm = cell;
    currSelectGmTx = frame;
  }
  // Worked out when the cell is drawn and captured by the listener, so a blueprint gained or lost
  // later counts only after the grid is rebuilt.
  const bool haveDraw = holdsBlueprintOf(md);
  const int id = md.m_Id;
  engine::Ref<engine::GameObject> cellRef(cell), frameRef(frame);
  if (auto* button = cell->getComponent<engine::ui::Button>()) {
    button->onClick.removeAllListeners();
    button->onClick.addListener([this, cellRef, frameRef, id, haveDraw] {
      if (cellRef) selectCell(cellRef.get(), frameRef.get(), id, haveDraw);
    });
  }
  auto* image = cell->getComponent<engine::ui::Image>();
  // Greyed when the player cannot make even one. The button stays enabled, so the recipe can still
  // be selected and looked at.
  if (image && !playerMaterialManager::CanCompositeMaterial(id, 1)) engine::tween::color(image, kGreyed, kGreySeconds);
}

void ComposView::foldSection(engine::GameObject* section) {
  if (section->childCount() < 2) return;
  // The first row stands for the whole section, since all rows are switched together; no separate
  // flag is kept.
  const bool open = section->child(1)->activeSelf();
  for (size_t i = 1; i < section->childCount(); ++i) section->child(i)->setActive(!open);
  if (engine::GameObject* arrow = section->find("title/btn_spread/Image"))
    arrow->transform().setLocalRotation(open ? kArrowClosed : kArrowOpen);
  const float rows = rowsHeight(section);
  // With a title of 40 and two rows of 100, folding goes from 240 to 40 and opening from 40 back
  // to 240.
  setHeight(section, heightOf(section) + (open ? -rows : rows));
}

void ComposView::selectCell(engine::GameObject* cell, engine::GameObject* frame, int itemId, bool haveDraw) {
  // The old frame is hidden before the new one is stored and shown, so tapping the selected cell
  // again leaves its frame visible.
  hud_nodes::show(currSelectGmTx.get(), false);
  currSelectGm = cell;
  m_curSelectIdx = itemId;
  currSelectGmTx = frame;
  hud_nodes::show(frame, true);
  keyCompAttr(itemId, haveDraw);
}
