// The collect pick list: the offered cells, taking one cell or all, the leftovers that go back
// to the opener, and its labels in the current language.
#include <gtest/gtest.h>

#include "combat/player/player_logic.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "framework/ui/ui_manager.hpp"
#include "world/control/game_control.hpp"
#include "player/player_data.hpp"
#include "screens/inventory/collect_view.hpp"
#include "tests/screens/inventory/inventory_fixture.hpp"

namespace inventory_test {
namespace {

// Each closing callback adds one entry to leftovers, so its size tells how often a list handed its
// items back, and the entry tells what was left.
class PickListTest : public InventoryTest {
 protected:
  CollectView* open(const PickItems& items) {
    auto* view = dynamic_cast<CollectView*>(vorn::UI::UIManager::LoadDialg(vorn::UI::ui_view_dialg_collectView, nullptr));
    EXPECT_NE(view, nullptr);
    // Subscribed before the items are set, so a close at any later point is recorded.
    view->m_onclose.add([this](const PickItems& left) { leftovers.push_back(left); });
    // The flag selects the collect form; false gives the reward form with its own title and
    // button.
    view->setPickItem(items, true);
    frames(1);
    return view;
  }
  static PickItems items(std::initializer_list<std::pair<int, int>> list) {
    PickItems out;
    for (auto [id, n] : list) out.set(id, n);
    return out;
  }
  std::vector<PickItems> leftovers;
};

// Both forms, in both languages: each label is the message table's text of the current
// language, and none is in two languages at once.
TEST_F(PickListTest, EveryLabelFollowsTheCurrentLanguageInBothForms) {
  for (vorn::res_Location language : {vorn::res_Location_en, vorn::res_Location_ch}) {
    // The language is switched before the view is loaded, so its labels start with the right
    // message table.
    speak(language);
    for (bool collect : {true, false}) {
      SCOPED_TRACE(std::string(language == vorn::res_Location_en ? "English" : "Chinese") + (collect ? " collect" : " reward"));
      auto* view = dynamic_cast<CollectView*>(vorn::UI::UIManager::LoadDialg(vorn::UI::ui_view_dialg_collectView, nullptr));
      ASSERT_TRUE(view);
      view->setPickItem(items({{kWood, 3}}), collect);
      frames(1);
      // The warning and the detail panel, as when they are first shown: their labels start then.
      for (const char* panel : {"Canvas/taskTip", "Canvas/detail"}) view->gameObject()->find(panel)->setActive(true);
      frames(1);
      expectLabels(view->gameObject(), language,
                   {{"Canvas/ItemView/title", collect ? "key_pickItem" : "key_rewardItem"},
                    {"Canvas/ItemView/btn_collectAll/Text", collect ? "key_collectAll" : "key_getAll"},
                    {"Canvas/ItemView/bagTitle", "key_bag"},
                    {"Canvas/ItemView/btn_exit/Text", "key_bag_close"},
                    {"Canvas/taskTip/panel/msg", "key_itemScreen_rewardLost"},
                    {"Canvas/taskTip/panel/btn_yes/Text", "key_itemScreen_yes"},
                    {"Canvas/taskTip/panel/btn_no/Text", "key_itemScreen_no"},
                    {"Canvas/detail/bg/btn_remove/Text", "key_remove"},
                    {"Canvas/detail/bg/btn_close/Text", "key_bag_close"}});
      // Each round needs a view of its own, so this one is removed and a frame run before the form
      // or language changes.
      vorn::UI::UIManager::DestoryCurActived();
      frames(1);
    }
  }
}

TEST_F(PickListTest, StacksWeaponsAndFillersMakeTheOfferedCells) {
  CollectView* view = open(items({{kKnife, 1}, {kWood, 120}}));
  // The knife with its full durability, then 50, 50, 20 wood, then two fillers.
  ASSERT_EQ(view->m_pickedSlot.size(), 6u);
  // Weapons do not stack and carry a durability, so the knife has a cell to itself. With three
  // cells of wood that makes four, and two empty ones bring the row to six.
  EXPECT_EQ(view->m_pickedSlot[0].m_Durability, 200);
  EXPECT_EQ(view->m_pickedSlot[3].m_num, 20);
  EXPECT_TRUE(view->m_pickedSlot[5].empty());
  EXPECT_EQ(view->PickCellNum(), 2);
}

TEST_F(PickListTest, ACellTakesWhatTheBagHasRoomFor) {
  fillSlotsWithStone(9);
  // The tenth slot holds 46 wood, so there is room for 50 - 46 = 4. Of the 10 offered, 4 are taken
  // and 6 remain in the list.
  PlayerData::m_bagData.addMaterial(kWood, 46, nullptr);
  CollectView* view = open(items({{kWood, 10}}));
  view->PickItem(kWood, 10);
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kWood), 50);
  EXPECT_EQ(*view->m_pickedItem.find(kWood), 6);
}

TEST_F(PickListTest, TakeAllInTheFirstTaskClosesAndHandsBackWhatDidNotFit) {
  PlayerData::curActivedMainTaskIdx = 1;
  // One slot is free. It takes a full stack of 50 wood, leaving 70 - 50 = 20, and the 5 berries
  // find no slot at all.
  fillSlotsWithStone(9);
  CollectView* view = open(items({{kWood, 70}, {kBerries, 5}}));
  view->keyCollectAll();
  frames(1);
  // In this task the list closes even though items remain, and they must reach the opener, or they
  // would be lost with the view.
  ASSERT_EQ(leftovers.size(), 1u);
  EXPECT_EQ(*leftovers[0].find(kWood), 20);
  EXPECT_EQ(*leftovers[0].find(kBerries), 5);
  // Taking all completes the collect lesson even when part of the items did not fit.
  EXPECT_TRUE(PlayerData::isTeachComplete(teachIdx_collect));
  EXPECT_EQ(vorn::UI::UIManager::GetCurrViewObj(), nullptr);
}

TEST_F(PickListTest, ClosingHandsTheLeftoversBackOnce) {
  CollectView* view = open(items({{kWood, 3}}));
  view->keyExit();
  // The second press comes before a frame has run. It must not send the leftovers again, or the
  // opener would receive the 3 wood twice.
  view->keyExit();
  frames(1);
  ASSERT_EQ(leftovers.size(), 1u);
  EXPECT_EQ(*leftovers[0].find(kWood), 3);
}

}  // namespace
}  // namespace inventory_test

namespace inventory_test {
namespace {

TEST_F(PickListTest, ClosingBeforeTheSlideInEndsLeavesThePlayersColliderOn) {
  auto* control = engine::createGameObject("control")->addComponent<GameControl>();
  // The view reaches the player through this shared instance, so it and the player's collider must
  // exist before the list is opened.
  GameControl::s_Instance(control);
  control->m_playerControl = engine::createGameObject("role")->addComponent<PlayerLogic>();
  auto* collider = control->m_playerControl->gameObject()->addComponent<engine::CircleCollider2D>();
  CollectView* view = open(items({{kWood, 3}}));
  // A single step of a tenth of a second leaves the slide-in unfinished when the exit is pressed.
  app.step(0.1f);
  view->keyExit();
  // Another full second lets any animation or delayed call still pending run out. The collider is
  // checked after that, because a late step of the slide-in could switch it off again and leave
  // the player without collisions.
  for (int i = 0; i < 10; ++i) app.step(0.1f);
  EXPECT_TRUE(collider->enabled());
}

}  // namespace
}  // namespace inventory_test
