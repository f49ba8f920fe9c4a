// The HUD's task panel (the main task, the focused side task and their progress lines) and the
// task tips that slide in one at a time, wait while the HUD is hidden and hand a reward out
// through the pick list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/common/game_data.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "screens/inventory/collect_view.hpp"
#include "tests/screens/hud/hud_fixture.hpp"

namespace hud_test {
namespace {

using vorn::Common::GameData;

constexpr int kWood = 1;
constexpr int kFindShelter = 4;  // a main task of the shipped table
constexpr int kDriftwood = 150;  // a side task: collect 3 wood
constexpr int kUpTheBeach = 153; // a side task: go to a place

class TaskPanelTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    openHud();
  }
  std::string text(const std::string& path) {
    auto* t = node(path) ? node(path)->getComponent<engine::ui::Text>() : nullptr;
    return t ? t->text() : "<no text at " + path + ">";
  }
  bool shown(const std::string& path) { return node(path) && node(path)->activeInHierarchy(); }
  engine::GameObject* tipPanel() { return node("missionTip"); }
  // The tip's panel is on screen once it has slid below the head icon.
  bool tipOnScreen() { return tipPanel()->transform().position().y < hud->m_headicon->transform().position().y; }
  std::string tipName() { return text("missionTip/missionTitle/Text"); }
  vorn::Common::TaskTipData completed(int id, std::vector<std::pair<int, int>> reward = {}) {
    vorn::Common::TaskTipData tip;
    tip.m_taskId = id;
    if (!reward.empty()) {
      tip.m_reward.emplace();
      for (auto [item, count] : reward) tip.m_reward->set(item, count);
    }
    return tip;
  }
};

TEST_F(TaskPanelTest, ThePanelShowsTheMainTaskAndTheFocusedSideTaskWithTheirProgress) {
  const std::string mainText = "task_panel/mainTask/main/mianTaskText";
  const std::string sideText = "task_panel/childTask/side/childTaskText";
  const std::string sideLine = "task_panel/childTask/side/targettxt1";

  PlayerData::curActivedMainTaskIdx = -1;
  PlayerData::m_curActivedNormalTaskIdx.clear();
  hud->updateTask();
  EXPECT_EQ(text(mainText), "");
  EXPECT_FALSE(shown("task_panel/bg1/icon"));
  EXPECT_FALSE(shown("task_panel/childTask/side"));

  // No focus yet: the first active side task becomes it.
  PlayerData::curActivedMainTaskIdx = kFindShelter;
  PlayerData::m_curActivedNormalTaskIdx = {kDriftwood, kUpTheBeach};
  PlayerData::m_curFocusNormalTaskIdx = -1;
  hud->updateTask();
  EXPECT_EQ(text(mainText), GameData::getMsgByTaskStr(kFindShelter, "m_targetDescrib"));
  EXPECT_TRUE(shown("task_panel/bg1/icon"));
  EXPECT_EQ(PlayerData::m_curFocusNormalTaskIdx, kDriftwood);
  EXPECT_TRUE(shown("task_panel/childTask/side"));
  EXPECT_EQ(text(sideText), GameData::getMsgByTaskStr(kDriftwood, "m_targetDescrib") + "\n");
  EXPECT_NE(text(sideLine).find("<color=#2386BF> "), std::string::npos) << text(sideLine);
  EXPECT_NE(text(sideLine).find("(0/3)"), std::string::npos) << text(sideLine);

  // Enough in the bag: the line turns green; redrawn twice, it is written once.
  PlayerData::m_bagData.addMaterial(kWood, 3, nullptr);
  hud->updateTask();
  hud->updateTask();
  EXPECT_EQ(text(sideLine), "<color=#61D70C> " + GameData::m_materialData.find(kWood)->get()->m_Name + "(3/3)</color>");

  // Folding the main entry hides its backdrop, title and lines; unfolding brings them back.
  auto* arrow = node("task_panel/mainTask/main/arrow")->getComponent<engine::ui::Image>();
  hud->keyMainTaskOpenFlag(arrow);
  EXPECT_EQ(arrow->sprite(), "ui/common/task/task_1");
  EXPECT_FALSE(shown("task_panel/bg1"));
  EXPECT_FALSE(shown("task_panel/mainTask/main/Text"));
  EXPECT_FALSE(shown("task_panel/mainTask/main/targettxt1"));
  hud->keyMainTaskOpenFlag(arrow);
  EXPECT_TRUE(shown("task_panel/bg1"));
  EXPECT_TRUE(shown("task_panel/mainTask/main/Text"));

  // A focused side task already done hides the side block.
  PlayerData::m_curCompleteTask.push_back(kDriftwood);
  hud->updateTask();
  EXPECT_EQ(text(sideText), "");
  EXPECT_FALSE(shown("task_panel/childTask/side"));
  EXPECT_FALSE(shown("task_panel/bg2"));
}

TEST_F(TaskPanelTest, TipsSlideInOneAtATimeAndWaitWhileTheHudIsHidden) {
  hud->hideControlWidget();
  hud->addTaskTipData(completed(3));
  hud->flashStartMissionView(kFindShelter, 0);
  step(1);
  EXPECT_FALSE(tipOnScreen());  // the HUD is hidden: both wait
  ASSERT_EQ(hud->m_taskTip.size(), 2u);

  hud->showControlWidget();
  step(0.6f);
  EXPECT_TRUE(tipOnScreen());
  EXPECT_EQ(tipName(), GameData::getMsgByTaskStr(3, "m_name"));
  step(2);
  EXPECT_EQ(tipName(), GameData::getMsgByTaskStr(3, "m_name"));  // the second waits its turn

  step(1.5f);  // 3.5 s after it slid in, the first ends and the second slides in
  step(0.6f);
  EXPECT_TRUE(tipOnScreen());
  EXPECT_EQ(tipName(), GameData::getMsgByTaskStr(kFindShelter, "m_name"));
  ASSERT_EQ(hud->m_taskTip.size(), 1u);
  EXPECT_FALSE(hud->m_taskTip.front().m_isComplete);

  hud->keyTaskTip();  // a tap ends it at once
  EXPECT_FALSE(tipOnScreen());
  EXPECT_TRUE(hud->m_taskTip.empty());
}

TEST_F(TaskPanelTest, ARewardIsHandedOutThroughThePickListAndTheNextTipWaitsForIt) {
  PlayerData::curActivedMainTaskIdx = kFindShelter;
  hud->addTaskTipData(completed(3, {{kWood, 2}}));
  hud->flashStartMissionView(kFindShelter, 0);
  step(0.6f);
  EXPECT_TRUE(shown("missionTip/missionTitle/Text_describ"));
  hud->keyTaskTip();
  frames(2);
  auto* pick = dynamic_cast<CollectView*>(vorn::UI::UIManager::instance->views().back());
  ASSERT_TRUE(pick);
  EXPECT_TRUE(pick->isFromTask);
  EXPECT_EQ(pick->m_pickedItem.size(), 1u);
  step(4);
  EXPECT_TRUE(tipOnScreen());  // the rewarded tip stays down while the pick list is open
  EXPECT_EQ(tipName(), GameData::getMsgByTaskStr(3, "m_name"));

  pick->keyCollectAll();  // everything fits: the pick list closes
  step(0.6f);
  EXPECT_EQ(PlayerData::m_bagData.numOfMaterial(kWood), 2);
  EXPECT_TRUE(tipOnScreen());
  EXPECT_EQ(tipName(), GameData::getMsgByTaskStr(kFindShelter, "m_name"));
}

}  // namespace
}  // namespace hud_test
