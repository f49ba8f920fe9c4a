// The production panel of the cooking and mechanics benches: the running order as drawn, the
// time texts, collecting finished units and cancelling behind a confirmation that stops play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/slider.hpp"
#include "framework/clock/time_unit.hpp"
#include "framework/common/game_data.hpp"
#include "framework/ui/modal_pause.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "screens/inventory/compose/compos_view.hpp"
#include "screens/inventory/compose/production_order.hpp"
#include "tests/screens/inventory/compose_fixture.hpp"

namespace inventory_test {
namespace {

// Path of the panel below the view's root. The tests append child names to it, so a renamed node
// in the layout has to be followed here.
constexpr const char* kPanel = "Canvas/Panel/makePanel";
constexpr int kUnit = 600;  // a roast meat: 10 game minutes

// Orders are written straight into PlayerData's static fields, and the view is then opened over
// them. No ingredients are taken on the way, so whatever a cancel gives back is worked out from
// the order itself.
class ComposeProduction : public ComposeTest {
 protected:
  // A cooking order of roast meat as the game controller leaves it.
  static void cooking(int ordered, int finished, int unitStart) {
    PlayerData::m_foodId_zaotai = kRoastMeat;
    // The ordered count includes the finished units that still lie on the bench, so finished must
    // not exceed ordered. Units left to make are the difference: 3 ordered with 2 finished leaves
    // 1.
    PlayerData::m_mainFoodNum_zaotai = ordered;
    PlayerData::m_finFoodNum_zaotai = finished;
    PlayerData::m_curMakeFoodTime_zaotai = kUnit;
    // Game time at which the unit under way began, which is also when the one before it was done.
    // Progress is measured from here.
    PlayerData::m_lastFinTime_zaotai = unitStart;
  }
  std::string panelText(const ComposView* view, const std::string& path) {
    return textAt(view, (std::string(kPanel) + "/" + path).c_str());
  }
};

TEST_F(ComposeProduction, ARunningOrderShowsItsCountsTheIngredientsBoundAndTheUnitUnderWay) {
  // 3 units placed at 0: the controller finished two, at 600 and 1200.
  cooking(3, 2, 1200);
  // 300 of the unit's 600 seconds have passed since 1200, which gives the slider its 0.5. The
  // clock must be set before the view opens, because the texts are read with no further frame in
  // between.
  TimeUnit::setGameTime(1500);
  ComposView* view = openCrafting(ControlBench_type_cooking);
  EXPECT_EQ(panelText(view, "finFood/finsh"), "2");
  EXPECT_EQ(panelText(view, "finFood/main"), "3");
  EXPECT_EQ(panelText(view, "materials/0/num"), "1");  // raw meat of the unit under way
  EXPECT_EQ(panelText(view, "materials/1/num"), "1");  // wood
  // The recipe has two ingredients, so the third place keeps its icon hidden.
  EXPECT_FALSE(at(view, (std::string(kPanel) + "/materials/2/icon").c_str())->activeSelf());
  EXPECT_FLOAT_EQ(view->m_shengyuSlider->value(), 0.5f);
  EXPECT_TRUE(view->m_finshTipImg->activeSelf());
  EXPECT_EQ(panelText(view, "time"), "Total Time:0Hours5Minutes");  // one unit left, half done
  // The confirmation counts the unfinished unit whole, (3 - 2) * 600 = 600 seconds or 10 minutes,
  // while the panel's own text above takes off the 300 already worked.
  EXPECT_EQ(textAt(view, "Canvas/needCancel/panel/time"), "Remaining\n0Hours10Minutes\nTo Finish");
}

TEST_F(ComposeProduction, TheTimeTextsOfTheTwoBenches) {
  struct Case {
    ControlBench_type bench;
    int time;
    const char *str2, *str3, *prefix;
  };
  // 5400 seconds is one hour of 3600 plus 30 minutes of 60. The sewing bench has no time texts, so
  // it expects empty strings, and its null prefix skips the panel check. The mechanics prefix ends
  // in a full-width colon, which has to match byte for byte.
  const Case cases[] = {
      {ControlBench_type_cooking, 5400, "1Hours30Minutes", "Remaining\n1Hours30Minutes\nTo Finish", "Total Time:"},
      {ControlBench_type_mechanics, 5400, "1Hours30Minutes", "Remaining\n1Hours30Minutes\nTo Finish", "Time Remaining："},
      {ControlBench_type_sewing, 5400, "", "", nullptr}};
  for (const Case& c : cases) {
    auto order = ProductionOrder::of(c.bench);
    const int product = c.bench == ControlBench_type_cooking ? kRoastMeat : kIronScrap;
    // An idle bench leaves the panel's time text empty, so an order has to be placed before its
    // prefix can be read. The sewing bench yields no order and goes without.
    if (order) order->place(**vorn::Common::GameData::m_materialData.find(product), 9, 0);
    ComposView* view = openCrafting(c.bench);
    EXPECT_EQ(view->getTimeStr2(c.time), c.str2);
    EXPECT_EQ(view->getTimeStr3(c.time), c.str3);
    if (c.prefix) {
      // A search from the end limited to position 0 succeeds just when the text starts with the
      // prefix. The figures after it are left unchecked.
      EXPECT_EQ(panelText(view, "time").rfind(c.prefix, 0), 0u) << panelText(view, "time");
    }
    closeTop();
  }
}

TEST_F(ComposeProduction, CollectingTakesTheFinishedUnitsAndTheLastFreesTheBench) {
  // With this stock the make button for item 53 can show as soon as the bench is free, so the
  // running order alone holds it back below.
  store({{17, 1}, {kWood, 1}});
  cooking(5, 2, 0);
  ComposView* view = openCrafting(ControlBench_type_cooking);
  view->getFood();
  EXPECT_EQ(held(kRoastMeat), 2);
  // Collecting lowers the ordered count along with the finished one: 5 - 2 = 3 still to come, and
  // the order keeps its item.
  EXPECT_EQ(PlayerData::m_mainFoodNum_zaotai, 3);
  EXPECT_EQ(PlayerData::m_finFoodNum_zaotai, 0);
  EXPECT_EQ(PlayerData::m_foodId_zaotai, kRoastMeat);
  view->getFood();  // nothing finished: nothing happens
  EXPECT_EQ(held(kRoastMeat), 2);
  view->keyCompAttr(53, false);  // grilled fish waits for the bench
  EXPECT_TRUE(at(view, "Canvas/Panel/needBg/Button/makeTip")->activeSelf());
  // Stands for the controller finishing the rest. Finished now equals ordered, so this collection
  // ends the order and sets the item and start time to -1, the mark of a free bench.
  PlayerData::m_finFoodNum_zaotai = 3;
  view->getFood();
  EXPECT_EQ(held(kRoastMeat), 5);
  EXPECT_EQ(PlayerData::m_foodId_zaotai, -1);
  EXPECT_EQ(PlayerData::m_lastFinTime_zaotai, -1);
  // The open view must swap the waiting tip for the make button within the same call, since no
  // frame runs before these checks.
  EXPECT_FALSE(at(view, "Canvas/Panel/needBg/Button/makeTip")->activeSelf());
  EXPECT_TRUE(at(view, "Canvas/Panel/needBg/Button/btnMake")->activeSelf());
}

TEST_F(ComposeProduction, CancellingReturnsTheFinishedUnitsAndWhatTheRestTook) {
  struct Case {
    int ordered, finished;
    const char* listing;
  };
  // Each unit takes one raw meat and one wood. Cancelling 5 with 2 finished gives 2 roast meat and
  // 3 of each ingredient; with none finished, the listing has no roast meat line at all.
  const Case cases[] = {{5, 2, "\nRoast Meat:2\nRaw Meat:3\nWood:3\n"}, {4, 0, "\nRaw Meat:4\nWood:4\n"}};
  for (const Case& c : cases) {
    // Empties the stock for each case. The 2 roast meats from the first case would otherwise count
    // in the second, which expects 0.
    store({});
    cooking(c.ordered, c.finished, 0);
    ComposView* view = openCrafting(ControlBench_type_cooking);
    view->needCancel();
    view->sureNeedCancel();
    EXPECT_EQ(held(kRoastMeat), c.finished);
    EXPECT_EQ(held(kRawMeat), c.ordered - c.finished);
    EXPECT_EQ(held(kWood), c.ordered - c.finished);
    EXPECT_EQ(toasts(view), std::vector<std::string>{c.listing});
    EXPECT_EQ(PlayerData::m_foodId_zaotai, -1);
    EXPECT_EQ(PlayerData::m_finFoodNum_zaotai, 0);
    // The finished tip is checked after a frame, unlike the order's fields, which are cleared
    // within the call.
    frames(1);
    EXPECT_FALSE(view->m_finshTipImg->activeSelf());
    // A collection after the cancel must find nothing, or the finished units would be handed out
    // twice.
    view->getFood();
    EXPECT_EQ(held(kRoastMeat), c.finished);
    closeTop();
  }
}

TEST_F(ComposeProduction, CancellingGivesBackNothingOrderingDidNotTake) {
  // A timed recipe that needs a blueprint keeps it when ordered, so cancelling returns none.
  useTable({{900, vorn::material_type_base, ControlBench_type_mechanics, 0, 1, {{kFireAxePrint, 1}, {kWood, 2}}, 5}});
  store({{kFireAxePrint, 1}, {kWood, 6}});
  ComposView* view = openCrafting(ControlBench_type_mechanics);
  view->keyCompAttr(900, true);
  // One at a time: a second unit would need a second blueprint, in the storehouse's rules.
  click(view, "Canvas/Panel/needBg/Button/btnMake");
  // The second click adds to the running order instead of replacing it: the count goes to 2 and
  // the wood from 6 to 6 - 2 * 2 = 2, while the single blueprint stays.
  click(view, "Canvas/Panel/needBg/Button/btnMake");
  EXPECT_EQ(PlayerData::m_mainFoodNum_gongzuo, 2);
  EXPECT_EQ(held(kWood), 2);
  EXPECT_EQ(held(kFireAxePrint), 1);
  view->sureNeedCancel();
  // The refund is 2 * 2 = 4 wood. The blueprint count stays at 1 and the toast lists wood alone,
  // so a refund that walked the recipe blindly would show up in both.
  EXPECT_EQ(held(kWood), 6);
  EXPECT_EQ(held(kFireAxePrint), 1);
  EXPECT_EQ(toasts(view), std::vector<std::string>{"\nitem 1:4\n"});
}

TEST_F(ComposeProduction, TheConfirmationStopsPlayUntilItIsAnsweredOrGone) {
  cooking(2, 0, 0);
  ComposView* view = openCrafting(ControlBench_type_cooking);
  view->needCancel();
  EXPECT_TRUE(view->m_needCancel->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(vorn::ModalPause::isHeld());  // the pause key leaves it alone meanwhile
  view->hideNeedCancel();
  // Answering no restarts time and hides the confirmation, but the order goes on.
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(view->m_needCancel->activeSelf());
  EXPECT_EQ(PlayerData::m_foodId_zaotai, kRoastMeat);
  view->needCancel();
  // The view goes away with its question unanswered. The hold on play must be released with it, or
  // time would stay at scale 0 with nothing left on screen to end it.
  vorn::UI::UIManager::DestoryView(view);
  frames(1);
  EXPECT_FALSE(vorn::ModalPause::isHeld());
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(ComposeProduction, AnIdleBenchShowsAnEmptyPanel) {
  ComposView* view = openCrafting(ControlBench_type_mechanics);
  EXPECT_FALSE(at(view, (std::string(kPanel) + "/finFood/icon").c_str())->activeSelf());
  EXPECT_FALSE(view->m_shengyuSlider->gameObject()->activeSelf());
  EXPECT_EQ(panelText(view, "time"), "");
  closeTop();
  ComposView* sewing = openCrafting(ControlBench_type_sewing);
  // The sewing bench takes no timed orders, so its whole panel is hidden, whereas an idle
  // mechanics bench keeps the panel and empties its parts.
  EXPECT_FALSE(sewing->m_makePancel->activeSelf());
}

}  // namespace
}  // namespace inventory_test
