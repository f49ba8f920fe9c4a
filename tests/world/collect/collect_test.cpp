// The collect table: the target queue, tools, the timed collect and its interruptions, the
// pick list and its leftovers, collecting at home.
#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "framework/ui/ui_manager.hpp"
#include "engine/core/wall_clock.hpp"
#include "framework/core/global.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "screens/inventory/collect_view.hpp"
#include "tests/world/collect/collect_fixture.hpp"
#include "world/collect/collect_area.hpp"
#include "world/control/game_control.hpp"
#include "world/maps/collect_data.hpp"
#include "world/maps/map_script.hpp"

namespace collect_test {
namespace {

// Returns null both when no view is open and when the top view is something else, so a test can
// also use it to show that no list opened.
CollectView* openPickList() {
  auto* top = vorn::UI::UIManager::GetCurrViewObj();
  return top ? top->getComponent<CollectView>() : nullptr;
}

TEST_F(CollectTest, TwoPointsQueueAndTheFirstComesBackWhenTheSecondIsLeft) {
  CollectArea* a = makePoint("a", {0, 0}, {kWood}, {3});
  CollectArea* b = makePoint("b", {0.5f, 0}, {kStone}, {2});
  frames(1);
  enter(a);
  enter(b);
  // The point entered last becomes the target, and the one it displaced waits in the list.
  EXPECT_EQ(map->m_curCollectAble.get(), b);
  ASSERT_EQ(map->m_curCollectList.size(), 1u);
  EXPECT_EQ(map->m_curCollectList[0].get(), a);
  leave(b);
  EXPECT_EQ(map->m_curCollectAble.get(), a);
  EXPECT_TRUE(map->m_curCollectList.empty());
}

TEST_F(CollectTest, CollectingAPointMakesTheFirstWaitingPointTheTarget) {
  CollectArea* a = makePoint("a", {0, 0}, {kWood}, {3});
  CollectArea* b = makePoint("b", {0, 0}, {kWood}, {3});
  CollectArea* c = makePoint("c", {0, 0}, {kWood}, {3});
  frames(1);
  // With this lesson done, a point holding a single kind is collected straight into the bag
  // instead of opening the pick list.
  PlayerData::completeTeach(teachIdx_collect);
  enter(a);
  enter(b);
  enter(c);
  control->CollectBtnSelected();  // c collects at once
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kWood), 3);
  // The queue is served from the front: after c, the target is a, which has waited longest, and
  // not b, which was entered just before c.
  EXPECT_EQ(map->m_curCollectAble.get(), a);
  ASSERT_EQ(map->m_curCollectList.size(), 1u);
  EXPECT_EQ(map->m_curCollectList[0].get(), b);
}

TEST_F(CollectTest, TheWrongToolCollectsNothingAndTheRightOneRunsTheBar) {
  CollectArea* tree = makePoint("tree", {0, 0}, {kWood}, {5});
  tree->m_collectNeedTime = 2;
  tree->m_needGoods = {kAxe};
  tree->m_errorMsg = "You need an axe.";
  frames(1);
  // The knife is in hand but only the axe is accepted, so the bar must not even start.
  equip(kKnife);
  enter(tree);
  control->CollectBtnSelected();
  EXPECT_FALSE(control->m_isCollecting);
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kWood), 0);

  equip(kAxe);
  control->CollectBtnSelected();
  EXPECT_TRUE(control->m_isCollecting);
  // The lesson is completed only now, while the bar runs, and still decides that the wood goes
  // straight into the bag when the bar ends.
  PlayerData::completeTeach(teachIdx_collect);
  control->CollectTimeBack();  // the bar is full
  EXPECT_FALSE(control->m_isCollecting);
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kWood), 5);
  EXPECT_TRUE(tree->m_runTimeData->m_isCollected);
}

// No weapon is equipped here, yet the stone arrives: with no bar to run, the list of needed tools
// isn't consulted.
TEST_F(CollectTest, ACollectTimeOfZeroCollectsAtOnceEvenWithTools) {
  CollectArea* crate = makePoint("crate", {0, 0}, {kStone}, {2});
  crate->m_needGoods = {kAxe};
  frames(1);
  PlayerData::completeTeach(teachIdx_collect);
  enter(crate);
  control->CollectBtnSelected();
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kStone), 2);
}

TEST_F(CollectTest, AStickTouchStopsTheBarAndNothingIsCollected) {
  CollectArea* bush = makePoint("bush", {0, 0}, {kBerries}, {4});
  bush->m_collectNeedTime = 3;
  frames(1);
  enter(bush);
  control->CollectBtnSelected();
  ASSERT_TRUE(control->m_isCollecting);
  // Touching the stick is how the player walks off. It ends the bar but leaves the point as the
  // target, so the player can try again.
  control->onSticksActive();
  EXPECT_FALSE(control->m_isCollecting);
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kBerries), 0);
  EXPECT_FALSE(bush->m_runTimeData->m_isCollected);
  EXPECT_EQ(map->m_curCollectAble.get(), bush);  // the hand shows again
}

TEST_F(CollectTest, LeavingThePointDuringTheBarCancelsItInsteadOfCollectingAnother) {
  CollectArea* a = makePoint("a", {0, 0}, {kWood}, {3});
  CollectArea* b = makePoint("b", {0, 0}, {kStone}, {3});
  a->m_collectNeedTime = 3;
  frames(1);
  PlayerData::completeTeach(teachIdx_collect);
  // The order matters: a is entered last and becomes the target with its three-second bar, while b
  // waits behind it with no bar of its own.
  enter(b);
  enter(a);
  control->CollectBtnSelected();
  ASSERT_TRUE(control->m_isCollecting);
  leave(a);  // knocked back out of a's radius: b is the target again
  EXPECT_FALSE(control->m_isCollecting);
  // By now b is the target, so a completion that looked only at the target would hand over b's
  // stone for a's bar.
  control->CollectTimeBack();  // a late completion changes nothing
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kStone), 0);
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kWood), 0);
  EXPECT_FALSE(b->m_runTimeData->m_isCollected);
}

TEST_F(CollectTest, BeforeTheLessonOrWithTwoKindsThePickListOpensAndKeepsItsLeftovers) {
  CollectArea* chest = makePoint("chest", {0, 0}, {kWood, kStone}, {60, 2});
  frames(1);
  // The lesson is done, so it is the two kinds alone that make the list open here.
  PlayerData::completeTeach(teachIdx_collect);
  enter(chest);
  control->CollectBtnSelected();
  CollectView* list = openPickList();
  ASSERT_NE(list, nullptr);
  frames(1);
  // All the stone is taken and the wood is left, so closing the list should leave one pair, 60
  // wood, on the point.
  list->PickItem(kStone, 2);
  list->keyExit();
  frames(1);
  ASSERT_FALSE(chest->m_runTimeData->m_isCollected);
  EXPECT_EQ(chest->m_collectMaterialIdx, (std::vector<int>{kWood}));
  EXPECT_EQ(chest->m_collectMaterialNum, (std::vector<int>{60}));

  // Leaving the map and coming back: the point's record still holds the leftovers.
  const int uuid = chest->m_uuid;
  engine::destroy(chest->gameObject());
  frames(1);
  CollectArea* again = makePoint("chest", {0, 0}, {kWood, kStone}, {60, 2});
  // The record is found by this id. makePoint gives an id from the child count, so the old one is
  // put back before the frame in which the point starts and reads its record.
  again->m_uuid = uuid;
  frames(1);
  // The new point was built with both kinds, so seeing only wood proves that the record replaced
  // the values it was given.
  EXPECT_EQ(again->m_collectMaterialIdx, (std::vector<int>{kWood}));
  EXPECT_EQ(again->m_collectMaterialNum, (std::vector<int>{60}));
}

TEST_F(CollectTest, AnEmptiedPickListMarksThePointCollected) {
  CollectArea* bush = makePoint("bush", {0, 0}, {kBerries}, {3});
  frames(1);
  enter(bush);  // the collect lesson is not done: the pick list opens
  control->CollectBtnSelected();
  CollectView* list = openPickList();
  ASSERT_NE(list, nullptr);
  frames(1);
  list->keyCollectAll();
  frames(1);
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kBerries), 3);
  EXPECT_TRUE(bush->m_runTimeData->m_isCollected);
  // Emptying the list with take-all also completes the lesson, which was open when the test began.
  EXPECT_TRUE(PlayerData::isTeachComplete(teachIdx_collect));
}

// On the prologue's first shore there is no tutorial guide and no pointer in the pick list: a
// list emptied cell by cell finishes the collect lesson there as take-all does; one closed with
// leftovers, or one emptied outside the prologue, leaves it open.
TEST_F(CollectTest, TheProloguesPickListEmptiedCellByCellFinishesTheCollectLesson) {
  struct Case {
    bool inTeach;
    bool takeTheCell;
    bool lessonDone;
  };
  int crates = 0;
  // The three runs are: prologue with the cell taken, which completes the lesson; prologue with
  // the cell left; and the cell taken outside the prologue. The last two leave the lesson open, so
  // both conditions are needed.
  for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
    SCOPED_TRACE(testing::Message() << "in the prologue " << c.inTeach << ", the cell taken " << c.takeTheCell);
    // Clears the lessons, since the first run completes one and the next must start with it open.
    PlayerData::m_teachedValue = 0;
    vorn::Global::m_isInTeach = c.inTeach;
    CollectArea* crate = makePoint("crate", {0, 0}, {kKnife}, {1});
    // Ids run from 101 to 103, clear of the small numbers makePoint hands out.
    crate->m_uuid = 100 + ++crates;  // a crate of its own, not the one emptied before
    frames(1);
    enter(crate);
    control->CollectBtnSelected();
    CollectView* list = openPickList();
    ASSERT_NE(list, nullptr);
    seconds(0.3f);
    EXPECT_EQ(list->mTeachPanel, nullptr);  // no guide: no pointer on take-all
    if (c.takeTheCell) list->PickItem(kKnife, 1);
    list->keyExit();
    frames(1);
    EXPECT_EQ(PlayerData::isTeachComplete(teachIdx_collect), c.lessonDone);
    EXPECT_EQ(crate->m_runTimeData->m_isCollected, c.takeTheCell);
    // The crate is left before it is destroyed, so the controller and map don't keep it as the
    // target for the next run.
    leave(crate);
    engine::destroy(crate->gameObject());
    frames(1);
  }
  // This flag is static and SetUp doesn't reset it, so it would otherwise carry over into later
  // tests.
  vorn::Global::m_isInTeach = false;
}

TEST_F(CollectTest, AtHomeEverythingGoesStraightInAndOnIntoTheStorehouse) {
  // SetUp starts each test away from home, so this has to come after it and before the collect.
  setHome(true);
  CollectArea* chest = makePoint("chest", {0, 0}, {kWood, kStone}, {3, 2});
  frames(1);
  enter(chest);
  control->CollectBtnSelected();
  EXPECT_EQ(openPickList(), nullptr);
  // The bag holds none while the player's total is 3, so the wood went on into the storehouse. The
  // list stayed shut although there are two kinds and the lesson is open.
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kWood), 0);
  EXPECT_EQ(playerMaterialManager::getMaterialNumByMaterialDataIdx(kWood), 3);
  EXPECT_EQ(playerMaterialManager::getMaterialNumByMaterialDataIdx(kStone), 2);
  EXPECT_TRUE(chest->m_runTimeData->m_isCollected);
}

TEST_F(CollectTest, APointComesBackAfterItsDelayInUnixTime) {
  CollectArea* rock = makePoint("rock", {0, 0}, {kStone}, {1});
  frames(1);
  PlayerData::completeTeach(teachIdx_collect);
  enter(rock);
  control->CollectBtnSelected();
  ASSERT_TRUE(rock->m_runTimeData->m_isCollected);
  // makePoint sets a delay of 300 seconds. The clock is moved to one second before and one second
  // after it, and a frame follows each time so the point can look at the clock.
  engine::wall_clock::setShift(299);
  frames(1);
  EXPECT_FALSE(rock->m_Render->activeSelf());
  engine::wall_clock::setShift(301);
  frames(1);
  EXPECT_TRUE(rock->m_Render->activeSelf());
  EXPECT_FALSE(rock->m_runTimeData->m_isCollected);
}

TEST_F(CollectTest, APointWithoutDelayIsGoneForGood) {
  CollectArea* crate = makePoint("crate", {0, 0}, {kStone}, {1});
  crate->m_flushDelta = 0;
  // The id is copied now because the crate is destroyed once it has been collected.
  const int uuid = crate->m_uuid;
  frames(1);
  PlayerData::completeTeach(teachIdx_collect);
  enter(crate);
  control->CollectBtnSelected();
  frames(1);
  EXPECT_EQ(map->gameObject()->find("crate"), nullptr);
  CollectArea* again = makePoint("crate", {0, 0}, {kStone}, {1});
  // A delay of zero means no return. It and the old id must be set before the first frame, when
  // the point starts and finds that its record says collected.
  again->m_flushDelta = 0;
  again->m_uuid = uuid;
  frames(2);
  EXPECT_EQ(map->gameObject()->find("crate"), nullptr);
}

}  // namespace
}  // namespace collect_test
