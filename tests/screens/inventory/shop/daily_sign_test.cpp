// The daily tab: the week's cells and their received marks, the claim and its save, the red
// dots, the weeks of the later cycles (damaged ones included) and the wait for a date.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/preferences.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/global.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_material_manager.hpp"
#include "tests/screens/inventory/shop/store_fixture.hpp"

using vorn::Global;
using vorn::Common::GameData;

namespace shop_test {
namespace {

const std::string kPanel = "Panel/Panel (1)/Panel_normal/DailyPanel/";

// Looks at the panel through node paths, so the tests see what is drawn. The sign-in state is
// static in Global and must be set before openDaily(), as the panel draws from it.
class DailySign : public StoreFixture {
 protected:
  // open() steps two frames first, so the view has started by the time its tab is changed.
  void openDaily() {
    open();
    shop->openDialyPanel();
  }
  // The cells are named "0" to "6". A mark counts when it is active together with all its parents,
  // so a hidden panel gives seven times false.
  std::vector<bool> marks() const {
    std::vector<bool> out;
    for (int i = 0; i < 7; ++i) out.push_back(active(kPanel + "itemPanel/" + std::to_string(i) + "/img_receive"));
    return out;
  }
  // The item names shown in the seven cells.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (int i = 0; i < 7; ++i) out.push_back(text(kPanel + "itemPanel/" + std::to_string(i) + "/txt_name"));
    return out;
  }
  // Goes from the sign-in record to its reward id, and from there to the item's name. The ids must
  // be in both tables, as neither lookup is checked.
  static std::vector<std::string> namesOf(const std::vector<int>& records) {
    std::vector<std::string> out;
    for (int id : records) out.push_back((*GameData::m_materialData.find(GameData::m_dailySignData.find(id)->m_rewardId))->m_Name);
    return out;
  }
};

TEST_F(DailySign, DayThreeOfTheFirstWeekShowsThreeDaysReceivedAndPaysRecordThirteen) {
  Global::m_serverTime = {2026, 3, 5};
  // The number counts the days already received: cells 0, 1 and 2 are marked, and the claim pays
  // the cell at index 3.
  Global::dailySignNum = 3;
  openDaily();
  EXPECT_EQ(marks(), (std::vector<bool>{true, true, true, false, false, false, false}));
  EXPECT_EQ(names(), namesOf(Global::FIRST_WEEK_DATA));
  EXPECT_TRUE(active(kPanel + "btn_get"));
  EXPECT_EQ(text(kPanel + "btn_get/Text"), "Receive");
  EXPECT_TRUE(active("Panel/tabs/buttons/but_daily/warning"));
  const auto* record = GameData::m_dailySignData.find(13);
  // Pressed through the button's own event, so the link from the button to the claim is tested as
  // well.
  node(kPanel + "btn_get")->getComponent<engine::ui::Button>()->onClick.invoke();
  // The fixture empties the player's items, so the whole count comes from this claim.
  EXPECT_EQ(playerMaterialManager::getMaterialNumByMaterialDataIdx(record->m_rewardId), record->m_rewardNum);
  EXPECT_EQ(marks(), (std::vector<bool>{true, true, true, true, false, false, false}));
  EXPECT_TRUE(active(kPanel + "btn_hasget"));
  EXPECT_FALSE(active(kPanel + "btn_get"));
  EXPECT_FALSE(active("Panel/tabs/buttons/but_daily/warning"));
  // The claim is saved with the sign-in preferences.
  EXPECT_TRUE(std::filesystem::exists(data / "0" / "gamedata.assets"));
  // The values are read after a reload, so that they come from the saved preferences. The day
  // number is still 3 after the claim: the fourth mark rests on the received flag, and the number
  // moves with the date.
  engine::preferences::reload();
  EXPECT_EQ(engine::preferences::getInt("getDailyReward"), 1);
  EXPECT_EQ(engine::preferences::getInt("dailySignNum"), 3);
  // The time is the one the fixture fixes the local clock at.
  EXPECT_EQ(engine::preferences::getString("lastGetDailySignTime"), "3/5/2026 10:00:00 AM");
}

TEST_F(DailySign, TheLaterCyclesListTheirWeeksAndADamagedWeekGivesTheFirst) {
  struct Case {
    const char* name;
    int round;
    std::string stored;
    std::vector<int> shown;
  };
  // From round 2 on the week comes from the stored string, which has to hold exactly seven
  // readable ids that the table knows. One fault drops the whole week, so the six good ids beside
  // "x" are not kept.
  const std::vector<Case> cases = {
      {"second week", 1, "", Global::SECOND_WEEK_DATA},
      {"a drawn week", 2, "3,11,12,16,17,14,9", {3, 11, 12, 16, 17, 14, 9}},
      {"an id the table lacks", 2, "3,11,12,16,17,18,19", Global::FIRST_WEEK_DATA},
      {"an unreadable part", 3, "3,11,x,16,17,14,9", Global::FIRST_WEEK_DATA},
      {"six days", 2, "3,11,12,16,17,14", Global::FIRST_WEEK_DATA},
      {"eight days", 2, "3,11,12,16,17,14,9,1", Global::FIRST_WEEK_DATA},
      {"nothing drawn", 2, "", Global::FIRST_WEEK_DATA},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Global::dailySignRound = c.round;
    Global::dailyRewardIds = c.stored;
    EXPECT_EQ(Global::currentWeek(), c.shown);
  }
  // The panel and the claim read the same week: the seventh day of a damaged one pays the
  // first week's seventh reward.
  Global::m_serverTime = {2026, 3, 5};
  // Three ids are no full week, so panel and claim must both fall back. With six days received,
  // the next claim is index 6, the last cell.
  Global::dailySignRound = 2;
  Global::dailyRewardIds = "1,2,3";
  Global::dailySignNum = 6;
  openDaily();
  EXPECT_EQ(names(), namesOf(Global::FIRST_WEEK_DATA));
  shop->keyGetDailyReward();
  const auto* seventh = GameData::m_dailySignData.find(Global::FIRST_WEEK_DATA[6]);
  EXPECT_EQ(playerMaterialManager::getMaterialNumByMaterialDataIdx(seventh->m_rewardId), seventh->m_rewardNum);
}

TEST_F(DailySign, WithoutADateThePanelShowsTheWeekAndItsButtonWaits) {
  // resetSignIn() leaves the server time at 1 January 2000, which the panel takes as no date yet.
  openDaily();
  EXPECT_TRUE(active(kPanel + "btn_get"));
  EXPECT_EQ(text(kPanel + "btn_get/Text"), "Waiting for the date...");
  EXPECT_FALSE(node(kPanel + "btn_get")->getComponent<engine::ui::Button>()->interactable());
  // Called directly, past the button that takes no taps: the claim itself must refuse without a
  // date.
  shop->keyGetDailyReward();
  EXPECT_FALSE(Global::getDailyReward);
  EXPECT_EQ(playerMaterialManager::getMaterialNumByMaterialDataIdx(52), 0);
  // The date comes while the panel is open: the button takes taps.
  Global::timeCallBack(1, "2026,2,5");
  EXPECT_EQ(text(kPanel + "btn_get/Text"), "Receive");
  EXPECT_TRUE(node(kPanel + "btn_get")->getComponent<engine::ui::Button>()->interactable());
}

TEST_F(DailySign, ALateDateThatMovesTheDayOnRelightsTheRedDot) {
  // Today's reward counts as received, so the dot is dark when the shop opens. The date that
  // arrives, read with its month counted from zero, is 5 March, a day after the last claim: the
  // day number goes from 0 to 1 and there is something to claim again.
  Global::getDailyReward = true;
  Global::lastGetDailySignTime = {2026, 3, 4, 21, 0, 0};
  open();
  EXPECT_FALSE(active("Panel/tabs/buttons/but_daily/warning"));
  Global::timeCallBack(1, "2026,2,5");
  EXPECT_EQ(Global::dailySignNum, 1);
  EXPECT_TRUE(active("Panel/tabs/buttons/but_daily/warning"));
}

TEST_F(DailySign, TheHudsRoutineOpensTheShopOnItsDailyTab) {
  // Loaded here and not with open(), which would step two frames before the message could be sent.
  auto* view = vorn::UI::UIManager::LoadDialg(vorn::UI::ui_view_view_mainShopView, nullptr);
  // Sent as the HUD sends it, before or after the view has started.
  view->gameObject()->sendMessage("openDialyPanel");
  // Set by hand because node() and active() look below this pointer.
  shop = dynamic_cast<StoreView*>(view);
  frames(2);
  EXPECT_TRUE(active(kPanel));
  // The tab on show is the one whose button takes no taps.
  EXPECT_FALSE(shop->m_button_daily->interactable());
  EXPECT_EQ(shop->m_currType, shopType_money);
}

}  // namespace
}  // namespace shop_test
