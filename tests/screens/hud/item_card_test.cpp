// The item card: where an item can be had (maps, monsters, shops of unlocked maps, the bench
// that makes it), the recipe form's bench level, and the compact card.
#include <gtest/gtest.h>

#include "framework/common/game_data.hpp"
#include "framework/ui/ui_manager.hpp"
#include "tests/screens/hud/map_screens_fixture.hpp"

using vorn::Common::GameData;

namespace hud_test {
namespace {

constexpr int kRoastMeat = 52;  // made at the cooking station, level 0; the jungle merchant sells it
constexpr int kPickaxe = 300;   // made at the mechanical station, level 0; the peddler outside sells it
constexpr int kLeather = 6;     // not made anywhere
const std::string kRed = "<color=#DC143C>";

std::string shown(engine::ui::Text* line) { return line && line->gameObject()->activeSelf() ? line->text() : "(hidden)"; }

class ItemCardTest : public MapScreensTest {};

// The shipped map descriptions: each trader's shop line shows only while his map is unlocked;
// until then the bench that makes the item has the first line.
TEST_F(ItemCardTest, TheShippedTradersSellOnlyWhileTheirMapIsUnlocked) {
  const struct {
    const char* map;
    int item;
    std::string trader, area, bench;
  } cases[] = {
      {"CaveOutSide", kPickaxe, "Old Wen the Peddler", "Survivor Camp", "Mechanical Station"},
      {"Jungle_03", kRoastMeat, "Jungle Merchant", "Coastal Forest", "Cooking Station"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.map);
    unlockOnly({"CaveOut"});
    itemDesView* locked = openCard(c.item, itemDesView::Form::full);
    EXPECT_EQ(shown(locked->m_shopA.get()), "You can make it with " + kRed + c.bench + "</color>");
    EXPECT_EQ(shown(locked->m_shopB.get()), "(hidden)");
    locked->keyExit();
    frames(1);

    unlockOnly({"CaveOut", c.map});
    itemDesView* open = openCard(c.item, itemDesView::Form::full);
    EXPECT_EQ(shown(open->m_shopA.get()),
              "You can get it from " + kRed + c.trader + "</color> on the " + kRed + c.area + "</color>");
    EXPECT_EQ(shown(open->m_shopB.get()), "You can make it with " + kRed + c.bench + "</color>");
    open->keyExit();
    frames(1);
  }
}

struct LinesCase {
  const char* name;
  std::initializer_list<const char*> unlocked;
  int item;
  const char* shopA;
  const char* shopB;
  std::string maps;
  std::string monsters;
};

TEST_F(ItemCardTest, TheWhereFoundLines) {
  const std::string unknownArea = kRed + "Unknown Area</color>";
  const std::string unknownMonster = kRed + "Unknown Monster</color>";
  const LinesCase cases[] = {
      // Two shops fill both lines, the third is not shown, and the bench replaces line B.
      {"two shops and a recipe", {"Jungle_03", "CaveOutSide"}, kRoastMeat,
       "You can get it from <color=#DC143C>Trader A</color> on the <color=#DC143C>Forest</color>",
       "You can make it with <color=#DC143C>Cooking Station</color>", "", ""},
      // "CaveOut" is not "CaveOutSide": that map stays unknown.
      {"home unlocked, the field outside locked", {"CaveOut", "Jungle_03"}, kBerries,
       "You can get it from <color=#DC143C>Trader A</color> on the <color=#DC143C>Forest</color>", "(hidden)",
       "Forest/" + unknownArea, "Wolf/" + unknownMonster},
      // However many maps are locked, one unknown entry.
      {"every map locked", {}, kBerries, "(hidden)", "(hidden)", unknownArea, unknownMonster},
      // A monster without a name is not listed, but the map where it drops the item is.
      {"a nameless monster", {"Town_05", "Jungle_03"}, kLeather, "(hidden)", "(hidden)", "Forest/Town", "Bear"},
  };
  for (const LinesCase& c : cases) {
    SCOPED_TRACE(c.name);
    useMapRecords({
        {"Jungle_03", "Forest", "8", "Wolf,Bear", "1,2", "1,2", "8/6", "Trader A,Trader B", "52,8/52"},
        {"CaveOutSide", "Field", "8", "", "", "", "", "Trader C", "52"},
        {"Town_05", "Town", "", "Spider,", "1,2", "1,2", "8/6", "", ""},
    });
    unlockOnly(c.unlocked);
    itemDesView* card = openCard(c.item, itemDesView::Form::full);
    EXPECT_EQ(shown(card->m_shopA.get()), c.shopA);
    EXPECT_EQ(shown(card->m_shopB.get()), c.shopB);
    EXPECT_EQ(shown(card->m_mapDes.get()), c.maps);
    EXPECT_EQ(shown(card->m_monsterDes.get()), c.monsters);
    card->keyExit();
    frames(1);
  }
}

TEST_F(ItemCardTest, SixUnlockedMapsListFiveAndNoUnknownArea) {
  useMapRecords({{"M1", "One", "8"}, {"M2", "Two", "8"}, {"M3", "Three", "8"}, {"M4", "Four", "8"},
                 {"M5", "Five", "8"}, {"M6", "Six", "8"}, {"M7", "Locked", "8"}});
  unlockOnly({"M1", "M2", "M3", "M4", "M5", "M6"});
  itemDesView* card = openCard(kBerries, itemDesView::Form::full);
  EXPECT_EQ(card->m_mapDes->text(), "One/Two/Three/Four/Five");
  EXPECT_EQ(card->mapDes.size(), 7u);
}

TEST_F(ItemCardTest, TheRecipeFormCountsBenchLevelsFromOne) {
  auto& record = **GameData::m_materialData.find(kRoastMeat);
  const struct {
    int level;
    const char* shown;
    const char* icon;
  } cases[] = {{0, "1", "ui/bench/cooking_0_icon"}, {1, "2", "ui/bench/cooking_1_icon"},
               {2, "3", "ui/bench/cooking_2_icon"}, {7, "8", "ui/bench/cooking_2_icon"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    record.m_WorkBenchLevel = c.level;
    itemDesView* card = openCard(kRoastMeat, itemDesView::Form::recipe);
    engine::GameObject* bench = card->m_compose->child(0);
    EXPECT_EQ(bench->find("lev")->getComponent<engine::ui::Text>()->text(), c.shown);
    EXPECT_EQ(bench->find("icon")->getComponent<engine::ui::Image>()->sprite(), c.icon);
    EXPECT_TRUE(bench->find("icon")->activeSelf());
    EXPECT_FALSE(card->m_isCollect->activeSelf());
    EXPECT_TRUE(card->m_compose->activeSelf());
    // Raw meat and wood, one each; the other places stay as laid out.
    EXPECT_EQ(card->m_compose->child(2)->find("Text")->getComponent<engine::ui::Text>()->text(), "1");
    EXPECT_TRUE(card->m_compose->child(2)->find("icon")->activeSelf());
    EXPECT_FALSE(card->m_compose->child(3)->find("icon")->activeSelf());
    card->keyExit();
    frames(1);
  }
}

TEST_F(ItemCardTest, TheRecipeFormOfAnItemWithoutARecipeKeepsAnEmptyBenchPlace) {
  itemDesView* card = openCard(kBerries, itemDesView::Form::recipe);
  EXPECT_TRUE(card->m_compose->activeSelf());
  EXPECT_FALSE(card->m_compose->child(0)->find("icon")->activeSelf());
  EXPECT_FALSE(card->m_compose->child(1)->find("icon")->activeSelf());
}

TEST_F(ItemCardTest, TheCompactCardShowsTheRecordWithLineBreaks) {
  auto& record = **GameData::m_materialData.find(kBerries);
  record.m_Describ = "Sweet.#Sour.";
  itemDesView* card = openCard(kBerries, itemDesView::Form::compact);
  EXPECT_TRUE(card->m_smallDes->activeSelf());
  EXPECT_FALSE(card->m_normalDes->activeSelf());
  EXPECT_EQ(card->m_nameSmall->text(), "Wild Berries");
  EXPECT_EQ(card->m_desSmall->text(), "Sweet.\nSour.");
  EXPECT_EQ(card->m_iconSmall->sprite(), "ui/item/item_8");
}

TEST_F(ItemCardTest, AnItemTheTableLacksLeavesTheCardAsLaidOut) {
  itemDesView* card = openCard(99999, itemDesView::Form::full);
  EXPECT_EQ(card->m_mapDes->text(), "");
  card->keyExit();
  frames(1);
  EXPECT_EQ(vorn::UI::UIManager::GetCurrViewObj(), nullptr);
}

}  // namespace
}  // namespace hud_test
