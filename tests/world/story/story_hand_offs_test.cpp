// The game controller's story hand-offs: completing tasks with their tips, rewards and
// cascades, the fixed endings of some cinemas, the end of an action cut-scene and the tips over
// the player's head.
#include <filesystem>
#include <memory>

#include "framework/common/game_data.hpp"
#include "framework/common/task_type_data.hpp"
#include "player/player_data.hpp"
#include "player/player_material_manager.hpp"
#include "screens/hud/game_view.hpp"
#include "story/cinema/cinema_view.hpp"
#include "tests/story/support/story_world.hpp"
#include "world/control/game_control.hpp"

namespace story_test {
namespace {

constexpr int kWood = 1;
constexpr int kStone = 2;
// Has to match the item the ending of cinema 146 puts into the player's hand.
constexpr int kKnife = 33;
using vorn::Common::GameData;

// Tasks and cinemas are built in code, handed to the controller, and judged by what they leave
// behind: the HUD's queue of task tips, the player's record, and the bag and storehouse.
class HandOffTest : public StoryWorld {
 protected:
  // A task to collect count pieces of one item. Items and counts are parallel lists, here with one
  // entry each, and the returned reference lets a test go on changing the task.
  vorn::Common::TaskData& goods(int id, int item, int count, bool main = false, int next = -1) {
    vorn::Common::TaskData& t = addTask(id, vorn::taskTarget_Type_collectOrProduct, main, next);
    auto data = std::make_shared<vorn::Common::taskCollectData>();
    data->m_materialIdx = {item};
    data->m_materialNum = {count};
    t.m_data = data;
    return t;
  }
  // The two lists are matched by position, so they should be equally long.
  static void rewards(vorn::Common::TaskData& t, std::vector<int> ids, std::vector<int> nums) {
    t.m_rewardIdxs = std::move(ids);
    t.m_rewardNums = std::move(nums);
  }
};

TEST_F(HandOffTest, CompletingAMainTaskQueuesItsTipWithRewardsAndTheNextTasksTip) {
  vorn::Common::TaskData& first = addTask(130, vorn::taskTarget_Type_goTargetPos, true, 131);
  // Of the three pairs only 3 wood counts: the second has no item, index -1, and the third has a
  // count of 0. That is why the reward below holds a single entry.
  rewards(first, {kWood, -1, kStone}, {3, 5, 0});
  addTask(131, vorn::taskTarget_Type_goTargetPos, true);
  PlayerData::setTask(true, 130);
  control->completeTask(130);
  EXPECT_EQ(PlayerData::curActivedMainTaskIdx, 131);
  // The order matters to the player: first the tip for the finished task, then the one announcing
  // its successor, 131.
  ASSERT_EQ(hud->m_taskTip.size(), 2u);
  EXPECT_TRUE(hud->m_taskTip[0].m_isComplete);
  ASSERT_TRUE(hud->m_taskTip[0].m_reward);
  EXPECT_EQ(hud->m_taskTip[0].m_reward->size(), 1u);
  EXPECT_EQ(*hud->m_taskTip[0].m_reward->find(kWood), 3);
  EXPECT_FALSE(hud->m_taskTip[1].m_isComplete);
  EXPECT_EQ(hud->m_taskTip[1].m_taskId, 131);
}

TEST_F(HandOffTest, ATaskIsPaidOnce) {
  vorn::Common::TaskData& t = addTask(132, vorn::taskTarget_Type_talkTosameOne);
  rewards(t, {kWood}, {2});
  PlayerData::setTask(false, 132);
  control->completeTask(132);
  control->completeTask(132);
  // The second call finds the task already complete and adds neither a tip nor another reward.
  EXPECT_EQ(hud->m_taskTip.size(), 1u);
}

TEST_F(HandOffTest, BothFormsPayAParentOnlyForItsFinishedChildren) {
  for (bool listForm : {false, true}) {
    SCOPED_TRACE(listForm ? "list" : "single");
    // Both passes use the same task ids, so the record and the tip queue are emptied first.
    // Otherwise 133 would already be complete in the second pass and would pay nothing.
    PlayerData::resetRecord();
    PlayerData::m_bagData.Slots(10);
    hud->m_taskTip.clear();
    vorn::Common::TaskData& parent = addTask(133, vorn::taskTarget_Type_talkTosameOne);
    rewards(parent, {kWood}, {1});
    parent.m_childTaskIdxs = std::vector<int>{134, 135};
    rewards(addTask(134, vorn::taskTarget_Type_talkTosameOne), {kWood}, {2});
    rewards(addTask(135, vorn::taskTarget_Type_talkTosameOne), {kStone}, {4});
    // The link is set from both sides: the parent lists its children, and each child names its
    // parent.
    GameData::m_taskData.find(134)->get()->m_parentIdx = 133;
    GameData::m_taskData.find(135)->get()->m_parentIdx = 133;
    PlayerData::setTask(false, 133);
    // Only 134 is finished. 135 stays open, so its 4 stone must not appear in the payment.
    PlayerData::setCompleteTask(134);
    if (listForm)
      control->completeTask(std::vector<int>{133});
    else
      control->completeTask(133);
    ASSERT_EQ(hud->m_taskTip.size(), 1u);
    const auto& paid = *hud->m_taskTip[0].m_reward;
    EXPECT_EQ(*paid.find(kWood), 3);  // its own and the finished child's, added up
    EXPECT_FALSE(paid.contains(kStone));
  }
}

TEST_F(HandOffTest, ACompletionCompletesWhatItsGoodsMeetEachTaskOnce) {
  // Completing 136 leads to 137, whose single wood is in the bag, and 137 leads back to 136. That
  // one is already complete, which ends the chain.
  goods(136, kWood, 1, true, 137);
  goods(137, kWood, 1, true, 136);  // a loop in the data: each completes the other's goal
  goods(138, kWood, 1);
  // 5 wood covers the 1 that each of the three tasks asks for.
  PlayerData::m_bagData.addMaterial(kWood, 5, nullptr);
  PlayerData::setTask(true, 136);
  PlayerData::setTask(false, 138);
  control->completeTask(136);
  EXPECT_TRUE(PlayerData::isTaskComplete(137));
  EXPECT_TRUE(PlayerData::isTaskComplete(138));
  int completions = 0;
  // Adds 1 for each completion tip and leaves out tips that announce a new task. 136, 137 and 138
  // make 3.
  for (const auto& tip : hud->m_taskTip) completions += tip.m_isComplete;
  EXPECT_EQ(completions, 3);
}

TEST_F(HandOffTest, TheFirstWeaponComesWithTheEndOfItsCinema) {
  addCinema(146, {frame({say("sailor", "Take this knife.")})});
  control->showCinema(146);
  // The cinema gets two frames to bring up its dialogue before that is finished.
  frames(2);
  finishDialogue();
  const int slot = PlayerData::getUsedWeapon(0);
  // The weapon slot holds the id of one particular item, not its kind, with -1 for an empty hand.
  // The item has to be looked up before its kind can be compared.
  ASSERT_NE(slot, -1);
  MaterialRef knife = playerMaterialManager::getMaterialById(slot);
  ASSERT_TRUE(knife);
  EXPECT_EQ(knife->m_matIdx, kKnife);
  EXPECT_TRUE(knife->wear()->m_isUsed);
  // The knife goes straight into the hand; no copy is left in the bag.
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kKnife), 0);
}

TEST_F(HandOffTest, TheEndOfThePrologueSavesAndLeavesTheNewPlayerBehind) {
  addCinema(14, {frame({say("sailor", "Welcome home.")})});
  // Set by hand so that the false after the ending is a real change.
  PlayerData::m_isNewPlayer = true;
  control->showCinema(14);
  frames(2);
  finishDialogue();
  EXPECT_FALSE(PlayerData::m_isNewPlayer);
  EXPECT_TRUE(std::filesystem::exists(PlayerData::savePath()));
}

TEST_F(HandOffTest, OneTipOverThePlayersHeadAtATime) {
  control->m_isShowHeadTip = true;
  control->showPlayerOverHeadMsg("Hungry...", 1);
  // The checks on timing run only if a tip object was really made; the clean-up at the end is
  // checked in either case.
  const bool shown = static_cast<bool>(control->m_headTip);
  control->showPlayerOverHeadMsg("Tired...", 1);
  if (shown) {
    // The flag says whether a new tip may appear, so it is false while one is up and true again
    // once its 1 s has passed.
    EXPECT_FALSE(control->m_isShowHeadTip);
    seconds(1.1f);
    EXPECT_TRUE(control->m_isShowHeadTip);
  }
  // Clearing must also work when no tip is left, and has to leave the way open for the next one.
  control->desHeadTip();
  EXPECT_FALSE(control->m_headTip);
  EXPECT_TRUE(control->m_isShowHeadTip);
}

TEST_F(HandOffTest, AGiftTheBagCannotHoldWaitsInTheStorehouse) {
  PlayerData::m_bagData.Slots(1);
  addCinema(217, {frame({say("sailor", "All of it is yours.")}, 0, 0, kWood, 120)});
  control->showCinema(217);
  frames(2);
  // Only the total is checked, since how the 120 divide between the single bag slot and the
  // storehouse does not matter here. The gift arrives while the dialogue is still open.
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kWood) + playerMaterialManager::getMaterialNumByMaterialDataIdx(kWood), 120);
}

}  // namespace
}  // namespace story_test
