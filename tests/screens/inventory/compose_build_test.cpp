// The workbench build dialog: the level record it shows, the materials held against needed,
// building through the bar, and the crafting dialog below it following the new level; and the
// crafting lesson of a first crafting dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"
#include "framework/common/game_data.hpp"
#include "framework/core/global.hpp"
#include "framework/ui/pointer_button.hpp"
#include "framework/ui/ui_manager.hpp"
#include "player/player_data.hpp"
#include "screens/inventory/compose/compos_view.hpp"
#include "screens/inventory/compose/work_bnech_build_view.hpp"
#include "tests/screens/inventory/compose_fixture.hpp"

namespace inventory_test {
namespace {

// The helpers here read the dialog's objects directly, so their pointers hold just as long as the
// dialog is open. After a finished build the tests ask PlayerData, the storehouse and open()
// instead of the view.
class BenchBuild : public ComposeTest {
 protected:
  // Lists the material cells in child order, which lets a test take index 0 for the record's first
  // material and index 1 for its second.
  static std::vector<engine::GameObject*> cells(const WorkBnechBuildView* view) {
    std::vector<engine::GameObject*> out;
    for (size_t i = 0; i < view->m_materialBg->childCount(); ++i) out.push_back(view->m_materialBg->child(i));
    return out;
  }
  // A missing child gives an empty string, so a comparison fails with a readable message; a child
  // that is found has to carry a Text.
  static std::string text(engine::GameObject* parent, const char* name) {
    engine::GameObject* go = parent->findChild(name);
    return go ? go->getComponent<engine::ui::Text>()->text() : "";
  }
  // Counts 60 frames to a second and drops a leftover part of a frame: 2.2 seconds become 132
  // frames.
  void seconds(float s) { frames(static_cast<int>(s * 60)); }
  // Searches the manager's views by type rather than through a view pointer, because a dialog that
  // closed itself can no longer be asked.
  static bool open(vorn::UI::ui_view type) {
    for (vorn::UI::BaseUI* v : vorn::UI::UIManager::instance->views())
      if (v->m_uiType == type) return true;
    return false;
  }
};

// Level -1 is a bench not built yet. The name shown belongs to the level about to be built, so
// level 0 shows "Lv.2". At level 2 no further record follows: the dialog keeps showing "Lv.3" and
// pressing the button changes nothing.
TEST_F(BenchBuild, EachLevelShowsTheRecordThatBuildsTheNext) {
  struct Case {
    int level;
    const char* name;
    bool buildable;
  };
  const Case cases[] = {{-1, "Mechanical Station", true},
                        {0, "Mechanical Station Lv.2", true},
                        {1, "Mechanical Station Lv.3", true},
                        {2, "Mechanical Station Lv.3", false}};
  for (const Case& c : cases) {
    // Filled anew in each round because a build takes materials; 99 of each pays for whichever
    // level is next.
    store({{1, 99}, {2, 99}, {3, 99}, {31, 99}, {24, 99}, {12, 99}, {25, 99}});
    PlayerData::setWorkBenchLevel(ControlBench_type_mechanics, c.level);
    WorkBnechBuildView* view = openBuild(ControlBench_type_mechanics);
    EXPECT_EQ(view->m_name->text(), c.name) << c.level;
    // At the last level the button has no listener at all, which makes the invoke below do
    // nothing.
    EXPECT_EQ(view->m_btnMake->onClick.listenerCount() > 0, c.buildable) << c.level;
    view->m_btnMake->onClick.invoke();
    seconds(2.2f);
    EXPECT_EQ(PlayerData::getWorkBenchLevel(ControlBench_type_mechanics), c.buildable ? c.level + 1 : c.level) << c.level;
    // A finished build closes its own dialog, so only the round that built nothing still has one
    // to close.
    if (!c.buildable) closeTop();
    frames(1);
  }
}

// Covers both sides of the limit: 10 iron scrap held against 10 needed is enough, while 4 nails
// against 10 is short. One short material refuses the whole build.
TEST_F(BenchBuild, AShortMaterialIsRedAndTheBuildIsRefused) {
  store({{3, 10}, {31, 4}});  // level 1 takes 10 iron scrap and 10 nails
  PlayerData::setWorkBenchLevel(ControlBench_type_mechanics, 0);
  WorkBnechBuildView* view = openBuild(ControlBench_type_mechanics);
  const auto shown = cells(view);
  // Stops the test here on a wrong count, since the lines below index both cells.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(text(shown[0], "Text1"), "10");
  EXPECT_EQ(text(shown[0], "Text2"), "/10");
  EXPECT_NE(shown[0]->findChild("Text1")->getComponent<engine::ui::Text>()->color(), vorn::Global::m_red);
  EXPECT_EQ(shown[1]->findChild("Text1")->getComponent<engine::ui::Text>()->color(), vorn::Global::m_red);
  EXPECT_FALSE(view->isCanUpgrade);
  view->m_btnMake->onClick.invoke();
  seconds(2.2f);
  EXPECT_FALSE(view->m_loadPanel->activeSelf());
  EXPECT_EQ(PlayerData::getWorkBenchLevel(ControlBench_type_mechanics), 0);
  // The iron scrap would have been enough on its own, yet it stays whole: a refused build takes no
  // part payment.
  EXPECT_EQ(held(3), 10);
  // Pressing a material tells what it is; letting go hides it.
  auto* press = shown[1]->getComponent<PointerButton>();
  press->onPointDown.invoke();
  EXPECT_TRUE(view->m_desPanel->activeSelf());
  EXPECT_EQ(view->m_desPanel->findChild("name")->getComponent<engine::ui::Text>()->text(), "Nails");
  press->onPointUp.invoke();
  EXPECT_FALSE(view->m_desPanel->activeSelf());
}

// Each material starts at 25 and the level takes 10, leaving 15. Paying twice would leave 5, so
// the counts reveal a second payment even if the level were right.
TEST_F(BenchBuild, ABuildTakesTheMaterialsOnceClosesTheDialogAndRaisesTheBenchOneLevel) {
  store({{3, 25}, {31, 25}});
  PlayerData::setWorkBenchLevel(ControlBench_type_mechanics, 0);
  WorkBnechBuildView* view = openBuild(ControlBench_type_mechanics);
  view->m_btnMake->onClick.invoke();
  seconds(1);
  view->m_btnMake->onClick.invoke();  // under the bar: no second level
  // Together with the second before it this makes 2.3 seconds, enough for the bar started by the
  // first press.
  seconds(1.3f);
  EXPECT_EQ(PlayerData::getWorkBenchLevel(ControlBench_type_mechanics), 1);
  EXPECT_EQ(held(3), 15);
  EXPECT_EQ(held(31), 15);
  EXPECT_FALSE(open(vorn::UI::ui_view_dialg_ctlBenchBuildView));
}

// The dialog goes away one second into the bar. The two seconds after that carry the clock past
// the moment the bar would have ended, so a build still pending would show up in the level or the
// wood.
TEST_F(BenchBuild, ADialogClosedUnderItsBarBuildsNothing) {
  store({{1, 10}, {2, 5}});
  PlayerData::setWorkBenchLevel(ControlBench_type_mechanics, -1);
  WorkBnechBuildView* view = openBuild(ControlBench_type_mechanics);
  view->m_btnMake->onClick.invoke();
  seconds(1);
  view->keyExit();
  seconds(2);
  EXPECT_EQ(PlayerData::getWorkBenchLevel(ControlBench_type_mechanics), -1);
  EXPECT_EQ(held(1), 10);
}

TEST_F(BenchBuild, TheCraftingDialogBelowListsTheNewLevelNextFrame) {
  // Exactly one build's worth of scrap and nails, plus the fire axe's blueprint, so that the bench
  // level is what changes for the axe.
  store({{3, 10}, {31, 10}, {kFireAxePrint, 1}});
  PlayerData::setWorkBenchLevel(ControlBench_type_mechanics, 0);
  ComposView* crafting = openCrafting(ControlBench_type_mechanics);
  crafting->showBenchUpgrade();
  frames(2);
  // The build dialog opened last, so it is the back of the view list; the cast gives null if
  // another dialog is there.
  auto* build = dynamic_cast<WorkBnechBuildView*>(vorn::UI::UIManager::instance->views().back());
  ASSERT_NE(build, nullptr);
  build->m_btnMake->onClick.invoke();
  seconds(2.1f);
  // The crafting dialog takes up the new level a frame after the build, hence the extra frame
  // before its lists are read.
  frames(1);
  EXPECT_EQ(crafting->m_curLevel, 1);
  const auto* melee = crafting->m_mdList.find(ComposView::atkDistance_type_melee);
  ASSERT_NE(melee, nullptr);
  EXPECT_TRUE(std::any_of(melee->begin(), melee->end(), [](const auto& md) { return md->m_Id == kFireAxe; }));
  EXPECT_EQ(textAt(crafting, "Canvas/Panel/needBg/0/0/Text1"), "LV.2/");
  // The message of the build stays where the player still looks.
  EXPECT_EQ(toasts(crafting), std::vector<std::string>{"Construction complete：Mechanical Station Lv.2"});
}

TEST_F(ComposeTest, TheFirstCraftingDialogWalksThroughTheLesson) {
  // SetUp marks the lesson complete, so this must come before the dialog opens or no lesson panel
  // would appear.
  PlayerData::removetTeach(teachIdx_hecheng);
  ComposView* view = openCrafting(ControlBench_type_sewing);
  ASSERT_NE(view->mTeachPanel, nullptr);
  for (int step = 1; step <= 4; ++step) {
    const std::string image = "Canvas/Panel/teach_Image" + std::to_string(step);
    EXPECT_TRUE(at(view, image.c_str())->activeSelf()) << step;
    // Checked before each of the four taps: leaving the lesson halfway does not count as having
    // seen it.
    EXPECT_FALSE(PlayerData::isTeachComplete(teachIdx_hecheng));
    click(view, image.c_str());
    EXPECT_FALSE(at(view, image.c_str())->activeSelf()) << step;
  }
  frames(1);
  EXPECT_EQ(view->mTeachPanel, nullptr);
  EXPECT_TRUE(PlayerData::isTeachComplete(teachIdx_hecheng));
}

}  // namespace
}  // namespace inventory_test
