// The crafting dialog's make block: the amount with plus and minus (held, they repeat), a bench
// busy with another timed order, and making at once through the 2-second bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "screens/inventory/compose/compos_view.hpp"
#include "tests/screens/inventory/compose_fixture.hpp"

namespace inventory_test {
namespace {

// The parent of the amount buttons, the make button and the busy tip; the tests append a child's
// name to it.
constexpr const char* kBlock = "Canvas/Panel/needBg/Button";

class ComposeMake : public ComposeTest {
 protected:
  // The joined path is a temporary string that lives to the end of the at() call, which is all the
  // lookup needs.
  engine::ui::Button* button(const ComposView* view, const char* name) {
    engine::GameObject* go = at(view, (std::string(kBlock) + "/" + name).c_str());
    return go ? go->getComponent<engine::ui::Button>() : nullptr;
  }
  void seconds(float s) { frames(static_cast<int>(s * 60)); }
};

// At amount 1, plus is open only if a second pickaxe could be paid as well: 3 wood and 4 scrap pay
// for one, 6 and 8 for two. With 2 wood not even the first can be paid.
TEST_F(ComposeMake, PlusStopsAtWhatTheStorehouseCanPay) {
  struct Case {
    int wood, scrap;
    bool plus, make;
  };
  // A pickaxe takes 3 wood and 4 iron scrap.
  const Case cases[] = {{3, 4, false, true}, {6, 8, true, true}, {2, 4, false, false}};
  for (const Case& c : cases) {
    store({{kWood, c.wood}, {kIronScrap, c.scrap}});
    ComposView* view = openCrafting(ControlBench_type_mechanics);
    view->keyCompAttr(kPickaxe, false);
    EXPECT_EQ(button(view, "btnAdd")->interactable(), c.plus) << c.wood;
    // The amount starts at 1 and minus cannot take it lower.
    EXPECT_FALSE(button(view, "btnRed")->interactable());
    click(view, (std::string(kBlock) + "/btnMake").c_str());
    frames(1);
    if (!c.make) {  // the button answers and nothing changes
      EXPECT_EQ(toasts(view), std::vector<std::string>{"Insufficient material!"});
      EXPECT_FALSE(at(view, "Canvas/loadPanel")->activeSelf());
    } else {
      EXPECT_TRUE(at(view, "Canvas/loadPanel")->activeSelf());
    }
    closeTop();
  }
}

// Wood sets the limit here: 9 wood make 3 pickaxes, while 40 iron scrap would make 10.
TEST_F(ComposeMake, HoldingPlusRepeatsEveryQuarterSecondUpToWhatCanBePaid) {
  store({{kWood, 9}, {kIronScrap, 40}});
  ComposView* view = openCrafting(ControlBench_type_mechanics);
  view->keyCompAttr(kPickaxe, false);
  // Pressing does not add at once. The amount is still 1 after 0.2 seconds, goes to 2 at 0.25 and
  // to 3 at 0.5, and stays there while the button is held on.
  view->clickDownAdd();
  seconds(0.2f);
  EXPECT_EQ(view->amount(), 1);
  seconds(0.35f);  // past 0.5 s
  EXPECT_EQ(view->amount(), 3);
  seconds(1);  // no wood for a fourth
  EXPECT_EQ(view->amount(), 3);
  view->clickUpAdd();
  // The needed counts are for the whole amount: 3 pickaxes take 9 wood and 12 iron scrap.
  EXPECT_EQ(textAt(view, "Canvas/Panel/needBg/0/1/Text2"), "/9");  // wood: 3 a pickaxe
  EXPECT_EQ(textAt(view, "Canvas/Panel/needBg/0/2/Text2"), "/12");
  EXPECT_FALSE(button(view, "btnAdd")->interactable());
  EXPECT_TRUE(button(view, "btnRed")->interactable());
  view->clickDownDele();
  // Long enough for one step of a quarter second but not for two, so 3 becomes 2.
  seconds(0.3f);
  view->clickUpDele();
  EXPECT_EQ(view->amount(), 2);
  EXPECT_EQ(textAt(view, "Canvas/Panel/needBg/0/1/Text2"), "/6");
}

// A timed recipe skips the bar: the press takes the materials and writes the order into PlayerData
// at once, which is why the checks follow without a frame in between.
TEST_F(ComposeMake, ABenchBusyWithAnotherOrderOffersOnlyThatOrder) {
  store({{kRawMeat, 5}, {kWood, 5}, {17, 5}});
  ComposView* view = openCrafting(ControlBench_type_cooking);
  view->keyCompAttr(kRoastMeat, false);
  click(view, (std::string(kBlock) + "/btnMake").c_str());
  EXPECT_EQ(PlayerData::m_foodId_zaotai, kRoastMeat);
  EXPECT_EQ(PlayerData::m_mainFoodNum_zaotai, 1);
  view->keyCompAttr(53, false);  // grilled fish
  EXPECT_TRUE(at(view, (std::string(kBlock) + "/makeTip").c_str())->activeSelf());
  EXPECT_FALSE(at(view, (std::string(kBlock) + "/btnMake").c_str())->activeSelf());
  EXPECT_EQ(textAt(view, (std::string(kBlock) + "/makeTip/cookingDes").c_str()), "Cooking...");
  view->keyCompAttr(kRoastMeat, false);  // the order's own product extends it
  EXPECT_FALSE(at(view, (std::string(kBlock) + "/makeTip").c_str())->activeSelf());
  view->clickDownAdd();
  seconds(0.3f);
  view->clickUpAdd();
  click(view, (std::string(kBlock) + "/btnMake").c_str());
  // The first press ordered 1; holding plus for 0.3 seconds made the amount 2, and the second
  // press adds those to the running order. Raw meat goes from 5 to 2 accordingly.
  EXPECT_EQ(PlayerData::m_mainFoodNum_zaotai, 3);
  EXPECT_EQ(held(kRawMeat), 2);
  EXPECT_EQ(held(kRoastMeat), 0);  // it comes from the order, later
}

TEST_F(ComposeMake, MakingAtOnceRunsTheBarOnceAndSavesWhatItMade) {
  // Exactly the price of two pickaxes, the amount set by the hold below, so both counts must end
  // at 0.
  store({{kWood, 6}, {kIronScrap, 8}});
  PlayerData::m_curUnlockMap = {PlayerData::kFirstMap, PlayerData::kPrologueEndMap};  // a save holds the storehouse
  ComposView* view = openCrafting(ControlBench_type_mechanics);
  view->keyCompAttr(kPickaxe, false);
  view->clickDownAdd();
  seconds(0.3f);
  view->clickUpAdd();
  const std::string make = std::string(kBlock) + "/btnMake";
  click(view, make.c_str());
  seconds(1);
  click(view, make.c_str());  // a second press under the bar pays nothing and makes nothing
  seconds(1.2f);
  EXPECT_FALSE(at(view, "Canvas/loadPanel")->activeSelf());
  EXPECT_EQ(held(kPickaxe), 2);
  EXPECT_EQ(held(kWood), 0);
  EXPECT_EQ(held(kIronScrap), 0);
  EXPECT_EQ(toasts(view), std::vector<std::string>{"Crafting Succeed：Pickaxex2"});
  // The file holds the pickaxes the toast announces.
  playerMaterialManager::reset();
  PlayerData::resetRecord();
  // The storehouse and the record in memory were just emptied, so the counts after this can only
  // come from the file.
  ASSERT_TRUE(PlayerData::loadFromFile());
  EXPECT_EQ(held(kPickaxe), 2);
  EXPECT_EQ(held(kIronScrap), 0);
}

// The press finds enough and starts the bar, but the materials stay in the storehouse until it
// ends and are checked again then. With one scrap gone, 3 are left of the 4 needed, and the wood
// is not taken either.
TEST_F(ComposeMake, ABarWhoseMaterialsWentMeanwhileMakesNothing) {
  store({{kWood, 3}, {kIronScrap, 4}});
  ComposView* view = openCrafting(ControlBench_type_mechanics);
  view->keyCompAttr(kPickaxe, false);
  click(view, (std::string(kBlock) + "/btnMake").c_str());
  playerMaterialManager::RemoveMaterialByDataIdx(kIronScrap, 1);
  seconds(2.2f);
  EXPECT_EQ(held(kPickaxe), 0);
  EXPECT_EQ(held(kWood), 3);
  EXPECT_EQ(toasts(view), std::vector<std::string>{"Insufficient material!"});
}

// The materials are paid when the bar ends, so closing the dialog after one second costs nothing.
// The two further seconds pass the point where the bar would have finished.
TEST_F(ComposeMake, ADialogClosedUnderItsBarMakesNothing) {
  store({{kWood, 3}, {kIronScrap, 4}});
  ComposView* view = openCrafting(ControlBench_type_mechanics);
  view->keyCompAttr(kPickaxe, false);
  click(view, (std::string(kBlock) + "/btnMake").c_str());
  seconds(1);
  vorn::UI::UIManager::DestoryView(view);
  seconds(2);
  // Only the storehouse is read from here on, because the view was destroyed above.
  EXPECT_EQ(held(kPickaxe), 0);
  EXPECT_EQ(held(kIronScrap), 4);
}

}  // namespace
}  // namespace inventory_test
