/*
 * Drives the static task state in PlayerData through giving, progress, hand-in and completion. A
 * given task joins the side list or becomes the main task, kill tasks also get a progress record,
 * and completing a task gives its follow-up. Progress comes from addKillNum or from goods, counted
 * in the storehouse at home and in the bag elsewhere, so the tests set atHome before checking
 * goods. Broadcasts add up in taskChanges until clearBroadcasts.
 */
#include <gtest/gtest.h>

#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "screens/hud/game_view.hpp"
#include "tests/player/player_fixture.hpp"
#include "world/maps/map_script.hpp"

using namespace player_test;
using Store = playerMaterialManager;

namespace {

class TaskProgress : public PlayerTest {
 protected:
  // Returns a copy of the side tasks in the order they were given, duplicates included.
  static std::vector<int> side() { return PlayerData::m_curActivedNormalTaskIdx; }
};

TEST_F(TaskProgress, KillsCountPerMonsterNameUntilTheTaskIsDone) {
  PlayerData::setTask(false, 5);  // Wolf x2, Bear x1
  ASSERT_EQ(PlayerData::m_curActiveTaskFinishDic.size(), 1u);
  EXPECT_FALSE(PlayerData::checkTaskComplete().has_value());
  struct Kill {
    const char* monster;
    int wolves, bears;
    bool met;
  };
  // The expected numbers are running totals after each kill. Deer is not wanted by task 5, so it
  // moves neither count, and the task is met once both wolves and the bear are in.
  const Kill kills[] = {{"Wolf", 1, 0, false}, {"Deer", 1, 0, false}, {"Bear", 1, 1, false}, {"Wolf", 2, 1, true}};
  for (const Kill& k : kills) {
    PlayerData::addKillNum(k.monster, 1);
    EXPECT_EQ(PlayerData::getActiveTaskFinishNum(5, "Wolf"), k.wolves) << k.monster;
    EXPECT_EQ(PlayerData::getActiveTaskFinishNum(5, "Bear"), k.bears) << k.monster;
    EXPECT_EQ(PlayerData::checkTaskComplete().has_value(), k.met) << k.monster;
  }
  EXPECT_EQ(PlayerData::getActiveTaskFinishNum(5, "Deer"), 0);
  EXPECT_EQ(PlayerData::getActiveTaskFinishNum(99, "Wolf"), 0);
  // The overall kill totals are kept apart from the task record, so the Deer missing from the task
  // is counted here.
  EXPECT_EQ(PlayerData::getKillMonsterNum("Wolf"), 2);
  EXPECT_EQ(PlayerData::getKillMonsterNum("Deer"), 1);
  EXPECT_EQ(PlayerData::getKillMonsterNum("Fox"), 0);
  EXPECT_EQ(*PlayerData::checkTaskComplete(), (std::vector<int>{5}));
  // Four entries for four kills.
  EXPECT_EQ(taskChanges(), (std::vector<int>{-1, -1, -1, -1}));

  PlayerData::setCompleteTask(5);
  EXPECT_TRUE(PlayerData::isTaskComplete(5));
  EXPECT_TRUE(side().empty());
  EXPECT_EQ(PlayerData::m_curActiveTaskFinishDic.size(), 1u);  // a task without children keeps its record
  // Completion announces the task's own id, unlike the -1 sent for progress.
  EXPECT_EQ(taskChanges().back(), 5);
}

TEST_F(TaskProgress, GivingTasks) {
  PlayerData::setTask(false, 7);
  PlayerData::setTask(false, 7);
  // A task that is active but not completed can be given twice, and each giving adds an entry.
  EXPECT_EQ(side(), (std::vector<int>{7, 7}));
  // Completing removes one of the two entries and appends the follow-up: {7, 7} becomes {7, 9}.
  PlayerData::setCompleteTask(7);  // its next task, 9, is given
  EXPECT_EQ(side(), (std::vector<int>{7, 9}));
  PlayerData::setTask(false, 7);  // completed tasks are never given again
  EXPECT_EQ(side(), (std::vector<int>{7, 9}));

  EXPECT_FALSE(world.m_gameView->m_btnBag->activeSelf());
  // Completed beforehand, so that setTask refuses to list 112 and what shows below comes from its
  // side effects alone.
  PlayerData::setCompleteTask(112);
  PlayerData::setTask(false, 112);  // even completed, it shows the bag button and the arrow
  EXPECT_TRUE(world.m_gameView->m_btnBag->activeSelf());
  EXPECT_TRUE(world.m_mapScript->gameObject()->findChild("arrow")->activeSelf());

  PlayerData::setTask(false, 4242);  // not in the task table: nothing
  EXPECT_EQ(side(), (std::vector<int>{7, 9}));
}

TEST_F(TaskProgress, FocusMovesToTheNextTask) {
  PlayerData::setTask(false, 7);
  // The focus is set by hand here, then has to follow from 7 to its next task.
  PlayerData::m_curFocusNormalTaskIdx = 7;
  PlayerData::setCompleteTask(7);
  EXPECT_EQ(PlayerData::m_curFocusNormalTaskIdx, 9);
  PlayerData::setCompleteTask(9);  // no next task: the focus stays on the completed id
  EXPECT_EQ(PlayerData::m_curFocusNormalTaskIdx, 9);
  EXPECT_TRUE(side().empty());
}

TEST_F(TaskProgress, AParentGivesItsChildrenAndEndsTheirRecords) {
  PlayerData::setTask(true, 20);
  EXPECT_EQ(PlayerData::getCurMainTask(), 20);
  // The main task itself stays out of the side list; its children are put there.
  EXPECT_EQ(side(), (std::vector<int>{21, 22}));
  ASSERT_EQ(PlayerData::m_curActiveTaskFinishDic.size(), 1u);
  // A child goods task is met at once for the list, and by its goods for the single check.
  EXPECT_EQ(*PlayerData::checkTaskComplete(), (std::vector<int>{22}));
  // The overload with an id answers for a single child task. The bag holds no wood yet, so 22
  // fails here and passes once 2 are added.
  EXPECT_FALSE(PlayerData::checkTaskComplete(22));
  PlayerData::m_bagData.Slots(10);
  PlayerData::m_bagData.addMaterial(kWood, 2, nullptr);
  EXPECT_TRUE(PlayerData::checkTaskComplete(22));
  EXPECT_FALSE(PlayerData::checkTaskComplete(10));  // not a child task

  PlayerData::setCompleteTask(20);
  // Unlike the childless task 5 above, completing a parent drops the progress record.
  EXPECT_TRUE(PlayerData::m_curActiveTaskFinishDic.empty());
  EXPECT_EQ(PlayerData::getCurMainTask(), 11);
}

TEST_F(TaskProgress, GoodsAreCountedAtHomeInTheStorehouseElsewhereInTheBag) {
  PlayerData::setTask(true, 10);  // 3 iron
  Store::AddMaterial(kIron, 3);
  atHome(true);
  EXPECT_EQ(*PlayerData::checkTaskComplete(), (std::vector<int>{10}));
  atHome(false);
  // The 3 iron are still in the storehouse, but away from home the empty bag is what counts.
  EXPECT_FALSE(PlayerData::checkTaskComplete().has_value());

  // setCompleteTask does not check the goods itself: it goes through here with no iron in the bag.
  PlayerData::setCompleteTask(10);  // a main task: its next one becomes the main task
  EXPECT_EQ(PlayerData::getCurMainTask(), 11);
  PlayerData::setCompleteTask(11);  // no next task leaves no main task
  EXPECT_EQ(PlayerData::getCurMainTask(), -1);
}

TEST_F(TaskProgress, HandingOverGoods) {
  PlayerData::setTask(false, 12);  // 4 wood
  Store::AddMaterial(kWood, 3);
  atHome(true);
  EXPECT_FALSE(PlayerData::checkTaskCanDeliver(12));
  // Brings the wood to 6. Handing over takes the 4 the task asks for and leaves 2.
  Store::AddMaterial(kWood, 3);
  clearBroadcasts();
  EXPECT_TRUE(PlayerData::checkTaskCanDeliver(12));
  // A successful check announces itself, which is why the broadcasts from adding wood were cleared
  // first.
  EXPECT_EQ(taskChanges(), (std::vector<int>{-1}));
  PlayerData::setCompleteTask(12);
  EXPECT_EQ(Store::getMaterialByMatrId(kWood), 2);

  // Away from home the bag gives them.
  PlayerData::resetRecord();
  atHome(false);
  PlayerData::m_bagData.Slots(10);
  PlayerData::setTask(false, 12);
  PlayerData::m_bagData.addMaterial(kWood, 5, nullptr);
  PlayerData::setCompleteTask(12);
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kWood), 1);
}

TEST_F(TaskProgress, WhichTasksCanBeHandedIn) {
  PlayerData::setTask(false, 9);   // go somewhere
  PlayerData::setTask(false, 30);  // kill 2 wolves for someone
  struct Case {
    int task;
    bool can;
  };
  // Task 9 is active and needs no goods or kills. Tasks 7 and 5 were not given, -1 is no task, and
  // 30 still lacks its wolves. A refusal must stay silent.
  for (const Case& c : {Case{9, true}, Case{7, false}, Case{-1, false}, Case{5, false}, Case{30, false}}) {
    clearBroadcasts();
    EXPECT_EQ(PlayerData::checkTaskCanDeliver(c.task), c.can) << c.task;
    EXPECT_EQ(taskChanges().size(), c.can ? 1u : 0u) << c.task;
  }
  PlayerData::addKillNum("Wolf", 2);
  EXPECT_TRUE(PlayerData::checkTaskCanDeliver(30));
}

TEST_F(TaskProgress, KillRecordsAreOnePerTask) {
  PlayerData::addActiveTaskFinishNum(5);
  PlayerData::addActiveTaskFinishNum(5);
  EXPECT_EQ(PlayerData::m_curActiveTaskFinishDic.size(), 1u);
  // A new record starts with one zero for each kind of monster the task wants.
  EXPECT_EQ(PlayerData::m_curActiveTaskFinishDic[0].m_curCount, (std::vector<int>{0, 0}));
  PlayerData::removeActiveTaskFinishNum(5);
  EXPECT_TRUE(PlayerData::m_curActiveTaskFinishDic.empty());
  CountTypeTask record(5);
  // Positions -1 and 2 lie outside the two counts and must be ignored, so the 3 added at position
  // 1 is all that remains.
  record.addValue(-1, 3);
  record.addValue(2, 3);
  record.addValue(1, 3);
  EXPECT_EQ(record.m_curCount, (std::vector<int>{0, 3}));
  EXPECT_EQ(record.getValue(5), 0);
  // Each count has to reach its own target: the surplus at position 1 does not make up for the 0
  // at position 0.
  EXPECT_FALSE(record.isTaskCompleted());
}

}  // namespace
