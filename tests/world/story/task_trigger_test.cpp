// Task triggers: who may be given a task, the hand-in at a trigger with its cinema, influence
// object and tips, and the re-arming that hands a task in wherever the player stands.
#include <functional>

#include "framework/common/task_type_data.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "screens/hud/game_view.hpp"
#include "story/cinema/cinema_view.hpp"
#include "tests/story/support/story_world.hpp"
#include "world/control/game_control.hpp"
#include "world/story/task_trigger.hpp"

namespace story_test {
namespace {

constexpr int kWood = 1;

// The tests share one way of building a trigger: nothing runs until the first frames() call, so a
// test may still change fields on the returned trigger before it starts.
class TaskTriggerTest : public StoryWorld {
 protected:
  // Hands over the tasks the trigger takes in (received) and the entries it may give (gives);
  // leaving out the second makes a trigger that can take a task in but has none to offer.
  TaskTrigger* trigger(engine::Vec2 pos, float radius, std::vector<int> received, std::vector<TaskTriggerData> gives = {}) {
    TaskTrigger* t = object("giver", pos)->addComponent<TaskTrigger>();
    t->m_activedDistance = radius;
    t->m_receivedTaskId = std::move(received);
    t->m_taskDatas = std::move(gives);
    return t;
  }
  // Conditions not set here keep the defaults of TaskTriggerData, under which an entry is open, as
  // the row with no items asked shows. A test therefore has to add just the condition it is about.
  TaskTriggerData entry(int task, int cinema = -1) {
    TaskTriggerData d;
    d.m_taskId = task;
    d.m_cinemaId = cinema;
    return d;
  }
  // Counts open dialogues by the cinema they show, so a cinema opened twice shows up as 2 and not
  // merely as present.
  int dialoguesOf(int cinema) {
    int n = 0;
    for (CinemaView* v : dialogues()) n += v->m_viewCinemaIdx == cinema;
    return n;
  }
};

TEST_F(TaskTriggerTest, WhoMayBeGivenATask) {
  // Each row changes a fresh entry for task 150 and the player record, then states whether
  // cantrigger() must accept it. Rows about an already active task add a demand that is not met,
  // which shows that the active task is decided before the other conditions.
  struct Case {
    const char* name;
    std::function<void(TaskTriggerData&)> arrange;
    bool can;
  };
  const Case cases[] = {
      {"a completed task", [](TaskTriggerData&) { PlayerData::m_curCompleteTask.push_back(150); }, false},
      {"the active main task, whatever the reputation",
       [](TaskTriggerData& d) {
         // The minimum of 99 is not matched by any reputation given here, so the acceptance comes
         // from 150 being the active main task.
         PlayerData::curActivedMainTaskIdx = 150;
         d.m_goodReputation = 99;
       },
       true},
      {"an active side task, whatever the bag",
       [](TaskTriggerData& d) {
         // The entry asks for 3 wood and none is put in the bag, yet a task that is already
         // running stays open.
         PlayerData::m_curActivedNormalTaskIdx.push_back(150);
         d.m_needMaterials = {kWood};
         d.m_needMaterialNum = {3};
       },
       true},
      {"a prerequisite not complete", [](TaskTriggerData& d) { d.m_completeTaskId = {149}; }, false},
      {"a prerequisite complete",
       [](TaskTriggerData& d) {
         d.m_completeTaskId = {149};
         PlayerData::m_curCompleteTask.push_back(149);
       },
       true},
      {"good reputation equal to the minimum",
       [](TaskTriggerData& d) {
         d.m_goodReputation = 5;
         PlayerData::setReputation(5);
       },
       true},
      {"good reputation below the minimum",
       [](TaskTriggerData& d) {
         d.m_goodReputation = 5;
         // 4 against a minimum of 5 is refused, while the row above accepts 5 against 5: the limit
         // itself counts as enough.
         PlayerData::setReputation(4);
       },
       false},
      {"bad reputation below the minimum",
       [](TaskTriggerData& d) {
         d.m_badReputation = 3;
         // Bad reputation works as a minimum too: 2 against 3 is too little.
         PlayerData::setBadReputation(2);
       },
       false},
      {"2 in the bag against 3",
       [](TaskTriggerData& d) {
         d.m_needMaterials = {kWood};
         d.m_needMaterialNum = {3};
         PlayerData::m_bagData.addMaterial(kWood, 2, nullptr);
       },
       false},
      {"3 in the bag against 3",
       [](TaskTriggerData& d) {
         d.m_needMaterials = {kWood};
         d.m_needMaterialNum = {3};
         PlayerData::m_bagData.addMaterial(kWood, 3, nullptr);
       },
       true},
      {"the storehouse does not count",
       [](TaskTriggerData& d) {
         d.m_needMaterials = {kWood};
         d.m_needMaterialNum = {3};
         // Five in the storehouse would cover the 3 asked for, but the bag has none and the bag is
         // what counts.
         playerMaterialManager::AddMaterial(kWood, 5);
       },
       false},
      {"no items asked", [](TaskTriggerData& d) { d.m_needMaterials.clear(); }, true},
      {"a count missing for an item", [](TaskTriggerData& d) { d.m_needMaterials = {kWood}; }, false},
  };
  for (const Case& c : cases) {
    // The player record, bag and storehouse are static and outlive a row. Without these resets the
    // goods or completed tasks of one row would decide the next.
    PlayerData::resetRecord();
    PlayerData::m_bagData.Slots(10);
    playerMaterialManager::reset();
    TaskTriggerData d = entry(150);
    c.arrange(d);
    EXPECT_EQ(d.cantrigger(), c.can) << c.name;
  }
}

TEST_F(TaskTriggerTest, AnEntryWithFewerCountsThanItemsIsRefusedWhenItsMapLoads) {
  TaskTriggerData broken = entry(150);
  // Two items against one count: the second item has no number to compare with. check() reports
  // this as a non-empty text.
  broken.m_needMaterials = {kWood, 2};
  broken.m_needMaterialNum = {1};
  EXPECT_NE(broken.check(), "");
  // The player is within reach and the entry would otherwise be considered, so a disabled trigger
  // and an empty event list show that it was refused before it ran.
  TaskTrigger* t = trigger({0, 0}, 5, {}, {broken});
  frames(2);
  EXPECT_FALSE(t->enabled());
  EXPECT_TRUE(heard.empty());
}

TEST_F(TaskTriggerTest, AHandInOpensItsCinemaOnceSwitchesItsObjectAndGivesTheNextTask) {
  // The last argument is the cinema shown when 101 is finished. Cinema 201 belongs to the entry
  // that gives 102, so the two dialogues can be told apart by number.
  addTask(101, vorn::taskTarget_Type_goTargetPos, false, -1, 200);
  addTask(102, vorn::taskTarget_Type_goTargetPos);
  addCinema(200, {frame({say("sailor", "You made it.")})});
  addCinema(201, {frame({say("sailor", "Now the next thing.")})});
  PlayerData::setTask(false, 101);
  engine::GameObject* door = object("door");
  door->setActive(false);
  TaskTrigger* t = trigger({0, 0}, 2, {101}, {entry(102, 201)});
  // The door starts switched off, so finding it on afterwards can be put down to the hand-in.
  t->m_influenceObj = {door};
  frames(2);

  EXPECT_TRUE(PlayerData::isTaskComplete(101));
  EXPECT_TRUE(door->activeSelf());
  // Comparing the whole list shows two things at once: 101 has left the active tasks and 102 has
  // joined them.
  EXPECT_EQ(PlayerData::m_curActivedNormalTaskIdx, std::vector<int>{102});
  EXPECT_EQ(dialoguesOf(200), 1);
  EXPECT_EQ(dialoguesOf(201), 1);
  // The size is asserted first because the lines below index into the list. The order matters: the
  // tip for the finished task comes before the one for the new task.
  ASSERT_EQ(hud->m_taskTip.size(), 2u);
  EXPECT_TRUE(hud->m_taskTip[0].m_isComplete);
  EXPECT_EQ(hud->m_taskTip[0].m_taskId, 101);
  EXPECT_FALSE(hud->m_taskTip[1].m_isComplete);
  EXPECT_EQ(hud->m_taskTip[1].m_taskId, 102);
}

TEST_F(TaskTriggerTest, AHandInThatGivesNothingShowsItsFinishedCinemaOnce) {
  addTask(101, vorn::taskTarget_Type_talkTosameOne, false, -1, 200);
  addCinema(200, {frame({say("sailor", "You made it.")})});
  PlayerData::setTask(false, 101);
  trigger({0, 0}, 2, {101});
  frames(2);
  // The hand-in opened it; the trigger's own request for the same cinema was refused.
  EXPECT_EQ(dialoguesOf(200), 1);
  // With no entry to give there is no second cinema, so the total has to be 1 as well.
  EXPECT_EQ(dialogues().size(), 1u);
}

// The first entry asks for a good reputation of 10, which the player lacks. The trigger stops at
// that entry and does not go on to 107, although 107 has no condition; the order of entries
// therefore matters.
TEST_F(TaskTriggerTest, TheFirstOpenEntryDecidesEvenWhenALaterOneCould) {
  addTask(106, vorn::taskTarget_Type_goTargetPos);
  addTask(107, vorn::taskTarget_Type_goTargetPos);
  TaskTriggerData first = entry(106);
  first.m_goodReputation = 10;
  trigger({0, 0}, 2, {}, {first, entry(107)});
  frames(2);
  EXPECT_TRUE(PlayerData::m_curActivedNormalTaskIdx.empty());
}

TEST_F(TaskTriggerTest, ADeliverableTaskIsHandedInFarAwayAFifthOfASecondLater) {
  // The task needs one wood before it can be handed in, which keeps it open until the pickup
  // below.
  vorn::Common::TaskData& task = addTask(103, vorn::taskTarget_Type_sendGoodsToSomeOne);
  auto goods = std::make_shared<vorn::Common::taskCollectData>();
  goods->m_materialIdx = {kWood};
  goods->m_materialNum = {1};
  task.m_data = goods;
  PlayerData::setTask(false, 103);
  // At 200 units the player is outside both radii, so neither trigger can take the task by
  // ordinary approach.
  player->transform().setPosition({200, 0});
  TaskTrigger* wide = trigger({0, 0}, 100, {103});
  // The two radii lie on either side of the limit for re-arming: 100 takes part and 99.9 does not.
  TaskTrigger* narrow = trigger({0, 0}, 99.9f, {103});
  frames(2);
  EXPECT_FALSE(wide->isActive());

  PlayerData::m_bagData.addMaterial(kWood, 1, nullptr);  // the pickup
  // The pickup sets the wide trigger's radius to 0 at once, without a frame in between. It grows
  // to kMapWideRadius after the delay, which brings the distant player inside and sets off the
  // hand-in.
  EXPECT_EQ(wide->m_activedDistance, 0);
  EXPECT_FLOAT_EQ(narrow->m_activedDistance, 99.9f);
  // Two checks bracket the delay of 0.2 seconds: at 0.1 the task is still open, and at 0.1 + 0.15
  // = 0.25 it has been handed in.
  seconds(0.1f);
  EXPECT_FALSE(PlayerData::isTaskComplete(103));
  seconds(0.15f);
  EXPECT_EQ(wide->m_activedDistance, TaskTrigger::kMapWideRadius);
  EXPECT_TRUE(PlayerData::isTaskComplete(103));
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kWood), 0);  // the goods went to whom they were for
}

}  // namespace
}  // namespace story_test
