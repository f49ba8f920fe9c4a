// The HUD's task panel (the main task, the focused side task and their progress lines), laid out
// by its texts' heights in both languages and clear of every other control, and the task tips
// that slide in one at a time, wait while the HUD is hidden and hand a reward out through the
// pick list.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/host/ad_mediation.hpp"
#include "engine/joystick/joystick.hpp"
#include "engine/render/frame_drawing.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_layout.hpp"
#include "framework/common/game_data.hpp"
#include "framework/common/game_loader.hpp"
#include "framework/core/global.hpp"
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

// A main task whose goal wraps to three lines and a side task with progress, on a field map
// (the Home button shown), in English and in Chinese.
class TaskPanelLayout : public HudFixture, public ::testing::WithParamInterface<vorn::res_Location> {
 protected:
  static constexpr int kMainTask = 103;  // kill 2 wolves, then tell the merchant
  static constexpr int kSideTask = 201;  // hunt 3 grey wolves, then tell Kit

  void SetUp() override {
    HudFixture::SetUp();
    vorn::Global::m_curLanguage = GetParam();
    GameData::m_msg.clear();
    for (const char* table : {"xmlData/msg", "xmlData/msg2", "xmlData/msgTask"})
      vorn::Common::GameLoader::ParserMsg(GameData::m_msg, table, GetParam());
    GameData::m_msg.set("key_1103_m_targetDescrib",
                        GetParam() == vorn::res_Location_en
                            ? "Kill the 2 wolves at the edge of the jungle, then go back to the camp and tell the merchant"
                            : "杀死在丛林边缘游荡的2只狼，然后回到营地，把你在林中看到的一切都告诉那位商人");
    PlayerData::curActivedMainTaskIdx = kMainTask;
    PlayerData::m_curActivedNormalTaskIdx = {kSideTask};
    PlayerData::m_curFocusNormalTaskIdx = kSideTask;
    PlayerData::addActiveTaskFinishNum(kMainTask);
    PlayerData::addActiveTaskFinishNum(kSideTask);
    PlayerData::addKillNum("key_combat_wolf", 1);
    openHud();
    hud->m_returnHomeBut->setActive(true);  // as the controller shows it away from home
    engine::ui::updateLayout();
  }
  engine::GameObject* panel(const std::string& path) { return node("task_panel/" + path); }
  static engine::Rect rectOn(engine::GameObject* n) {
    engine::Vec2 c[4];
    engine::ui::rectOf(n)->worldCorners(c);
    engine::Rect r{c[0].x, c[0].y, 0, 0};
    float right = c[0].x, top = c[0].y;
    for (const engine::Vec2& p : c) {
      r.x = std::min(r.x, p.x), r.y = std::min(r.y, p.y);
      right = std::max(right, p.x), top = std::max(top, p.y);
    }
    r.w = right - r.x;
    r.h = top - r.y;
    return r;
  }
  static bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  }
  static bool inside(const engine::Rect& in, const engine::Rect& out) {
    constexpr float e = 0.5f;
    return in.x >= out.x - e && in.y >= out.y - e && in.x + in.w <= out.x + out.w + e && in.y + in.h <= out.y + out.h + e;
  }
  // The texts of a block, its goal first, as they are stacked; empty lines take no room.
  std::vector<engine::GameObject*> texts(const std::string& entry, const std::string& goal) {
    std::vector<engine::GameObject*> out{panel(entry + "/" + goal)};
    for (int i = 1; i <= 4; ++i) {
      engine::GameObject* line = panel(entry + "/targettxt" + std::to_string(i));
      if (line->activeSelf() && !line->getComponent<engine::ui::Text>()->text().empty()) out.push_back(line);
    }
    return out;
  }
  // Every control of the HUD but the panel's own, shown now or not: a button or a stick. Full-
  // screen layers (masks, the died panel's shade) hold their controls above play, not beside it.
  void controls(engine::GameObject* n, const engine::Rect& canvas, std::vector<engine::GameObject*>& out) {
    if (n == node("task_panel")) return;
    const engine::Rect r = rectOn(n);
    if (r.w >= canvas.w && r.h >= canvas.h && n != node("")) return;
    if (n->getComponent<engine::ui::Button>() || n->getComponent<engine::Joystick>()) out.push_back(n);
    for (size_t i = 0; i < n->childCount(); ++i) controls(n->child(i), canvas, out);
  }
};

TEST_P(TaskPanelLayout, TheBlocksStackByTheirTextsAndNoControlLiesOverThePanel) {
  auto* goal = panel("mainTask/main/mianTaskText")->getComponent<engine::ui::Text>();
  EXPECT_EQ(goal->layout().lines.size(), 3u) << "the goal wraps to three lines and shows them all";
  EXPECT_LE(goal->layout().textSize.y, engine::ui::rectOf(goal->gameObject())->height() + 0.5f);

  const engine::Rect main = rectOn(panel("bg1")), side = rectOn(panel("bg2"));
  ASSERT_TRUE(panel("bg2")->activeInHierarchy());
  EXPECT_FALSE(overlap(main, side));
  EXPECT_GT(main.y, side.y) << "the side block is under the main block";
  for (auto [entry, goalName, frame] : {std::tuple{"mainTask/main", "mianTaskText", main},
                                        std::tuple{"childTask/side", "childTaskText", side}}) {
    SCOPED_TRACE(entry);
    const std::vector<engine::GameObject*> shown = texts(entry, goalName);
    ASSERT_EQ(shown.size(), 2u) << "the goal and one progress line";
    for (size_t i = 0; i < shown.size(); ++i) {
      EXPECT_TRUE(inside(rectOn(shown[i]), frame)) << shown[i]->name() << " inside its block";
      if (i > 0) {
        EXPECT_FALSE(overlap(rectOn(shown[i - 1]), rectOn(shown[i]))) << shown[i]->name();
      }
    }
  }
  const engine::Rect whole = rectOn(node("task_panel"));
  EXPECT_TRUE(inside(main, whole));
  EXPECT_TRUE(inside(side, whole));

  std::vector<engine::GameObject*> others;
  controls(node(""), rectOn(node("")), others);
  EXPECT_GT(others.size(), 10u);
  for (engine::GameObject* c : others) {
    EXPECT_FALSE(overlap(rectOn(c), whole)) << c->name() << " lies over the panel";
  }

  // For the eye: the HUD as the player sees it (the advertisement of the start closed).
  engine::host::adMediation().closeShowing();
  frames(1);
  const auto shot = std::filesystem::path(::testing::TempDir()) /
                    (std::string("task_panel_") + (GetParam() == vorn::res_Location_en ? "en" : "zh") + ".png");
  EXPECT_TRUE(engine::drawing::captureScreenshot(shot));
  std::cout << "screenshot: " << shot.string() << "\n";
}

INSTANTIATE_TEST_SUITE_P(Languages, TaskPanelLayout, ::testing::Values(vorn::res_Location_en, vorn::res_Location_ch),
                         [](const ::testing::TestParamInfo<vorn::res_Location>& p) {
                           return p.param == vorn::res_Location_en ? "English" : "Chinese";
                         });

}  // namespace
}  // namespace hud_test
