// Task checks: the announcement on both edges and on the completion of one of their tasks while
// the player is inside, and what the controller then switches.
#include "framework/common/game_data.hpp"
#include "framework/core/broadcast_center.hpp"
#include "framework/core/data_bundle.hpp"
#include "player/player_data.hpp"
#include "tests/story/support/story_world.hpp"
#include "world/story/task_check.hpp"

namespace story_test {
namespace {

// Each test places one check, lets frames run so that the distance test notices the player, and
// then reads the heard events and the state of two objects.
class TaskCheckTest : public StoryWorld {
 protected:
  // Each object sits in two of the four target lists, arranged crosswise, so bridge and rubble end
  // in opposite states whichever way the check goes. With 105 open the bridge is off and the
  // rubble on; once 105 is complete the two swap.
  TaskCheck* check(std::vector<int> tasks) {
    TaskCheck* c = object("check")->addComponent<TaskCheck>();
    c->m_activedDistance = 3;
    c->m_cmptTasks = std::move(tasks);
    bridge = object("bridge");
    rubble = object("rubble");
    c->m_targetObject1 = {bridge};
    c->m_targetObject2 = {rubble};
    c->m_targetObject3 = {rubble};
    c->m_targetObject4 = {bridge};
    return c;
  }
  int announcements() {
    int n = 0;
    // The comparison adds 1 for a matching event and 0 for another kind, so unrelated story events
    // do not disturb the count.
    for (const Heard& h : heard) n += h.type == GameEvent_Trigger_TaskCheck;
    return n;
  }
  engine::GameObject* bridge = nullptr;
  engine::GameObject* rubble = nullptr;
};

TEST_F(TaskCheckTest, EnteringAndLeavingBothApplyTheCheck) {
  addTask(105, vorn::taskTarget_Type_goTargetPos);
  check({105});
  frames(2);
  ASSERT_EQ(announcements(), 1);
  EXPECT_TRUE(heard.back().active);
  EXPECT_FALSE(bridge->activeSelf());
  EXPECT_TRUE(rubble->activeSelf());
  // Ten units away is well beyond the radius of 3, so one frame is enough for the leaving edge.
  player->transform().setPosition({10, 0});
  frames(1);
  ASSERT_EQ(announcements(), 2);
  EXPECT_TRUE(heard.back().active);  // the same payload on leaving
}

TEST_F(TaskCheckTest, ACompletedTaskIsAppliedAtOnceOnlyWhileThePlayerIsInside) {
  addTask(105, vorn::taskTarget_Type_goTargetPos);
  addTask(108, vorn::taskTarget_Type_goTargetPos);
  check({105});
  frames(2);
  PlayerData::setCompleteTask(108);  // not one of its tasks
  EXPECT_EQ(announcements(), 1);
  PlayerData::setCompleteTask(105);
  EXPECT_EQ(announcements(), 2);
  EXPECT_TRUE(bridge->activeSelf());
  EXPECT_FALSE(rubble->activeSelf());

  player->transform().setPosition({10, 0});
  frames(1);
  // Leaving makes an announcement of its own, so the count is taken after it; a rise from here on
  // could come from the broadcast alone.
  const int afterLeaving = announcements();
  // Task 105 is already complete, so the change is broadcast by hand with the same task number
  // instead of completing it again.
  vorn::BroadcastCenter::BoradCast(vorn::Common::GameData::BROADCAST_taskChanged,
                                   vorn::DataBundle::getDefaultBundle()->setValue("cmptidx", 105));
  EXPECT_EQ(announcements(), afterLeaving);
}

TEST_F(TaskCheckTest, AChangeWithoutATaskCountsAsTaskZero) {
  // The task list holds 0, and the bundle sent below names no task. The missing number is read as
  // 0 and matches: one announcement for entering plus one for the change makes 2.
  check({0});
  frames(2);
  vorn::BroadcastCenter::BoradCast(vorn::Common::GameData::BROADCAST_taskChanged, vorn::DataBundle::getDefaultBundle());
  EXPECT_EQ(announcements(), 2);
}

}  // namespace
}  // namespace story_test
