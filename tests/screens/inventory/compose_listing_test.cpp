// The crafting dialog's recipe grid and detail: which recipes a bench lists and where, the rows
// of five, the star order, the bench cell's level texts and the ingredient cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "framework/common/weapon_data.hpp"
#include "framework/core/global.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "framework/ui/ui_manager.hpp"
#include "screens/hud/item_card/item_des_view.hpp"
#include "screens/inventory/compose/compos_view.hpp"
#include "tests/screens/inventory/compose_fixture.hpp"

namespace inventory_test {
namespace {

// Returns a copy of the ids in display order. A section that does not exist gives an empty list,
// the same as one without recipes.
std::vector<int> listed(const ComposView* view, int section) {
  std::vector<int> ids;
  if (const auto* list = view->m_mdList.find(section))
    for (const auto& md : *list) ids.push_back(md->m_Id);
  return ids;
}

// The object's name carries the same key that m_mdList uses, so listed() and section() can be
// asked with one number. Null means the grid has no such section.
engine::GameObject* section(const ComposView* view, int key) {
  return view->m_content->findChild("section_" + std::to_string(key));
}

class ComposeListing : public ComposeTest {};

// Being listed and being makeable are separate: at bench level 0 the first two recipes appear in
// the grid although they cannot be made, while the other two do not appear at all.
TEST_F(ComposeListing, TheTopGearIsListedAtEveryLevelButStaysGreyed) {
  struct Case {
    int id, blueprint;
    ControlBench_type bench;
    int section;
    bool listed;
  };
  // 104 and 189 are shown below their level; the shotgun and the shells, of level 2 as well,
  // only from level 2.
  const Case cases[] = {{104, 155, ControlBench_type_mechanics, ComposView::atkDistance_type_remote, true},
                        {189, 215, ControlBench_type_sewing, 1, true},
                        {45, 153, ControlBench_type_mechanics, ComposView::atkDistance_type_remote, false},
                        {46, -1, ControlBench_type_mechanics, 9, false}};
  for (const Case& c : cases) {
    store({{1, 50}, {24, 20}, {25, 20}, {12, 20}, {6, 20}});
    // Added on top of the fresh storehouse, so a missing blueprint cannot be why a recipe is
    // absent or grey; -1 marks a recipe for which the test gives none.
    if (c.blueprint > 0) playerMaterialManager::AddMaterial(c.blueprint, 1);
    PlayerData::setWorkBenchLevel(c.bench, 0);
    ComposView* view = openCrafting(c.bench);
    const std::vector<int> ids = listed(view, c.section);
    EXPECT_EQ(std::find(ids.begin(), ids.end(), c.id) != ids.end(), c.listed) << c.id;
    if (c.listed) {
      EXPECT_FALSE(playerMaterialManager::CanCompositeMaterial(c.id, 1)) << c.id;
      engine::GameObject* grid = section(view, c.section);
      ASSERT_NE(grid, nullptr) << c.id;
      frames(2);  // the grey fades in
      const auto position = std::find(ids.begin(), ids.end(), c.id) - ids.begin();
      // Turns the place in the list into a grid path with five cells to a row: index 7 is cell 2
      // of row_1.
      engine::GameObject* cell = grid->find("row_" + std::to_string(position / 5) + "/" + std::to_string(position % 5));
      ASSERT_NE(cell, nullptr);
      EXPECT_FLOAT_EQ(cell->getComponent<engine::ui::Image>()->color().r, 0.6f) << c.id;
    }
    // Closed in each round, so the next one opens a new dialog with its own bench and storehouse.
    closeTop();
  }
}

// Checks a row started by a single leftover (11 recipes give 5, 5 and 1), a row exactly full (5)
// and the smallest grid (1).
TEST_F(ComposeListing, SectionsHoldRowsOfFive) {
  struct Case {
    int recipes, rows;
  };
  for (const Case& c : {Case{11, 3}, Case{5, 1}, Case{1, 1}}) {
    std::vector<Recipe> table;
    // The fields left out take Recipe's defaults: the mechanics bench at level 0, one star, one
    // wood.
    for (int i = 0; i < c.recipes; ++i) table.push_back({500 + i, vorn::material_type_base});
    useTable(table);
    store({{kWood, 50}});
    ComposView* view = openCrafting(ControlBench_type_mechanics);
    engine::GameObject* materials = section(view, 0);
    ASSERT_NE(materials, nullptr) << c.recipes;
    EXPECT_EQ(static_cast<int>(materials->childCount()) - 1, c.rows) << c.recipes;  // child 0 is the title
    // The last row shows only the recipes left over.
    engine::GameObject* last = materials->child(materials->childCount() - 1);
    int shown = 0;
    // A row has five cells even when fewer are used; the spare ones are inactive, so active cells
    // are counted and not children.
    for (size_t i = 0; i < 5; ++i) shown += last->child(i)->activeSelf() ? 1 : 0;
    // Subtracting one first makes a full row count as 5 and not 0: 5 recipes give 4 % 5 + 1 = 5,
    // and 11 give 10 % 5 + 1 = 1.
    EXPECT_EQ(shown, (c.recipes - 1) % 5 + 1) << c.recipes;
    closeTop();
  }
}

// The stars in table order are 3, 1, 2, 1. The two recipes of one star come first and stay 602
// before 604, so the sort has to be stable.
TEST_F(ComposeListing, RecipesGoByStarsAndKeepTheTableOrderWithinAStar) {
  useTable({{601, vorn::material_type_base, 0, 0, 3}, {602, vorn::material_type_base, 0, 0, 1},
            {603, vorn::material_type_base, 0, 0, 2}, {604, vorn::material_type_base, 0, 0, 1}});
  ComposView* view = openCrafting(ControlBench_type_mechanics);
  EXPECT_EQ(listed(view, 0), (std::vector<int>{602, 604, 603, 601}));
}

TEST_F(ComposeListing, WeaponsGoToRangedOrMeleeByTheirAttack) {
  // Arrow and bullet weapons belong to the ranged section, fishing and cutting ones to the melee
  // section; the cap goes under its own kind. The last two records are there to be left out, 706
  // for being a blueprint and 707 for its bench.
  useTable({{701, vorn::material_type_wuqi, 0, 0, 1, {{1, 1}}, -1, vorn::attack_typ_arrow},
            {702, vorn::material_type_wuqi, 0, 0, 1, {{1, 1}}, -1, vorn::attack_typ_bullet},
            {703, vorn::material_type_wuqi, 0, 0, 1, {{1, 1}}, -1, vorn::attack_typ_fish},
            {704, vorn::material_type_wuqi, 0, 0, 1, {{1, 1}}, -1, vorn::attack_typ_cuting},
            {705, vorn::material_type_equip_cap, 0},
            {706, vorn::material_type_tuzhi, 0}, {707, vorn::material_type_base, 1}});
  ComposView* view = openCrafting(ControlBench_type_mechanics);
  EXPECT_EQ(listed(view, ComposView::atkDistance_type_remote), (std::vector<int>{701, 702}));
  EXPECT_EQ(listed(view, ComposView::atkDistance_type_melee), (std::vector<int>{703, 704}));
  EXPECT_EQ(listed(view, vorn::material_type_equip_cap), (std::vector<int>{705}));
  EXPECT_EQ(view->m_mdList.size(), 3u);  // no blueprint, no recipe of another bench
  // The first section is the one whose first recipe comes first in the table, and its first
  // recipe is selected.
  EXPECT_EQ(view->m_content->child(0)->name(), "section_10000");
  EXPECT_EQ(view->m_curSelectIdx, 701);
}

// Levels count from 0 in the data and from 1 on screen, so a stored 2 reads "LV.3". Only a bench
// below the needed level turns both numbers red.
TEST_F(ComposeListing, TheBenchCellShowsTheLevelHadAndNeeded) {
  struct Case {
    int bench, recipe;
    const char *had, *needed;
    bool upgrade;
  };
  // The upgrade button follows the bench and not the recipe: in the last case the level is already
  // enough, yet the button shows because the bench can still rise. At level 2 it is hidden.
  const Case cases[] = {{2, 2, "LV.3/", "LV.3", false},
                        {1, 2, "LV.<color=#ff0000>2</color>/", "LV.<color=#ff0000>3</color>", true},
                        {1, 0, "LV.2/", "LV.1", true}};
  for (const Case& c : cases) {
    useTable({{801, vorn::material_type_base, 0, c.recipe}});
    PlayerData::setWorkBenchLevel(ControlBench_type_mechanics, c.bench);
    ComposView* view = openCrafting(ControlBench_type_mechanics);
    // Selected by id, so the case with a recipe above the bench's level does not depend on the
    // grid listing it.
    view->keyCompAttr(801, false);
    EXPECT_EQ(textAt(view, "Canvas/Panel/needBg/0/0/Text1"), c.had) << c.bench << " " << c.recipe;
    EXPECT_EQ(textAt(view, "Canvas/Panel/needBg/0/0/Text2"), c.needed) << c.bench << " " << c.recipe;
    EXPECT_EQ(view->m_upgradeBut->activeSelf(), c.upgrade);
    closeTop();
  }
}

// Cell 0/0 is the bench, so ingredients start at 0/1. The blueprint takes no cell, which puts iron
// scrap in 0/1 and wood in 0/2.
TEST_F(ComposeListing, ABlueprintIsNeededButNeverShownAmongTheIngredients) {
  PlayerData::setWorkBenchLevel(ControlBench_type_mechanics, 1);
  store({{kFireAxePrint, 1}, {kIronScrap, 2}, {kWood, 9}});
  ComposView* view = openCrafting(ControlBench_type_mechanics);
  view->keyCompAttr(kFireAxe, true);  // the blueprint, 4 iron scrap, 2 wood
  EXPECT_EQ(textAt(view, "Canvas/Panel/needBg/0/1/Text1"), "2");
  EXPECT_EQ(textAt(view, "Canvas/Panel/needBg/0/1/Text2"), "/4");
  EXPECT_EQ(textAt(view, "Canvas/Panel/needBg/0/2/Text1"), "9");
  EXPECT_EQ(textAt(view, "Canvas/Panel/needBg/0/2/Text2"), "/2");
  // The hidden icon shows that the list ends after two ingredients; a blueprint with a cell of its
  // own would have pushed one into this place.
  EXPECT_FALSE(at(view, "Canvas/Panel/needBg/0/3/Icon")->activeSelf());
  // Short of iron: its count is red, the wood's white.
  EXPECT_EQ(at(view, "Canvas/Panel/needBg/0/1/Text1")->getComponent<engine::ui::Text>()->color(), vorn::Global::m_red);
  EXPECT_EQ(at(view, "Canvas/Panel/needBg/0/2/Text1")->getComponent<engine::ui::Text>()->color(), engine::Color::white());
}

TEST_F(ComposeListing, AnIngredientCellOpensItsItemCard) {
  // A weapon as an ingredient: its card is the compact one; a material's tells where it is found.
  useTable({{950, vorn::material_type_wuqi, 0, 0, 1, {{1, 2}}, -1, vorn::attack_typ_cuting},
            {951, vorn::material_type_base, 0, 0, 1, {{950, 1}, {1, 3}}}});
  ComposView* view = openCrafting(ControlBench_type_mechanics);
  view->keyCompAttr(951, false);
  struct Case {
    const char* cell;
    int item;
    bool compact;
  };
  // The ingredients keep the order of the recipe's needs, after the bench cell: the weapon is in
  // cell 1 and the wood in cell 2.
  for (const Case& c : {Case{"Canvas/Panel/needBg/0/1", 950, true}, Case{"Canvas/Panel/needBg/0/2", kWood, false}}) {
    click(view, c.cell);
    auto* card = dynamic_cast<itemDesView*>(vorn::UI::UIManager::instance->views().back());
    ASSERT_NE(card, nullptr) << c.cell;
    EXPECT_EQ(card->m_curIdx, c.item);
    EXPECT_EQ(card->isShowSmallDes, c.compact);
    EXPECT_FALSE(card->isShowHecheng);
    // The card is closed before the next cell is pressed, so the back of the view list is the new
    // card each time.
    closeTop();
  }
}

TEST_F(ComposeListing, ABenchLevelReachedWhileOpenRebuildsTheListsNextFrame) {
  store({{kFireAxePrint, 1}});
  PlayerData::setWorkBenchLevel(ControlBench_type_mechanics, 0);
  ComposView* view = openCrafting(ControlBench_type_mechanics);
  // Reads the list again at each call and returns a copy, so the ids kept in "before" are not
  // touched by the rebuild.
  auto melee = [&] { return listed(view, ComposView::atkDistance_type_melee); };
  const std::vector<int> before = melee();
  EXPECT_EQ(std::count(before.begin(), before.end(), kFireAxe), 0);
  // Raises the level from outside the dialog, which has to notice the change by itself in its next
  // frame.
  PlayerData::upgradeWorkBench(ControlBench_type_mechanics);
  frames(1);
  EXPECT_EQ(view->m_curLevel, 1);
  const std::vector<int> after = melee();
  // Exactly one entry: the rebuild starts from empty lists and does not append to the old ones.
  EXPECT_EQ(std::count(after.begin(), after.end(), kFireAxe), 1);
  EXPECT_NE(section(view, ComposView::atkDistance_type_melee), nullptr);
}

}  // namespace
}  // namespace inventory_test
