// The workbench lesson dialog of a bench just built: the panel of that bench, and what closing
// it hands on (a cinema for the mechanics bench, a task for sewing and chemistry, nothing for
// cooking).
#include <string>

#include "engine/core/game_object.hpp"
#include "framework/common/control_bench_type.hpp"
#include "framework/ui/ui_manager.hpp"
#include "framework/ui/ui_param.hpp"
#include "player/player_data.hpp"
#include "story/cinema/cinema_view.hpp"
#include "story/tutorial/compose_teach_view.hpp"
#include "tests/story/support/story_world.hpp"

namespace story_test {
namespace {

class ComposeTeachViewTest : public StoryWorld {
 protected:
  // A failed load or a view of another type makes the cast give null; that is recorded here, but
  // null is still returned, so the caller has to assert before using it.
  composeTeachView* open(ControlBench_type bench) {
    auto param = std::make_shared<vorn::UI::uiParam>();
    param->PutObjectValue("m_curShowIdx", bench);
    auto* view = dynamic_cast<composeTeachView*>(
        vorn::UI::UIManager::LoadDialg(vorn::UI::ui_view_dialog_ComposeTeachView, param));
    EXPECT_NE(view, nullptr);
    frames(2);
    return view;
  }
};

TEST_F(ComposeTeachViewTest, EachBenchShowsItsOwnPanelAndClosingHandsItsStoryOn) {
  struct Case {
    ControlBench_type bench;
    int cinema, task;
  };
  // The one cinema and the two tasks that closing a bench is expected to reach are put in the
  // tables before the first bench opens.
  addCinema(36, {frame({say("sailor", "This is a mechanical station.")})});
  addTask(19, vorn::taskTarget_Type_collectOrProduct);
  addTask(17, vorn::taskTarget_Type_collectOrProduct);
  const Case cases[] = {{ControlBench_type_cooking, -1, -1},
                        {ControlBench_type_mechanics, 36, -1},
                        {ControlBench_type_sewing, -1, 19},
                        {ControlBench_type_chemistry, -1, 17}};
  for (const Case& c : cases) {
    composeTeachView* view = open(c.bench);
    ASSERT_NE(view, nullptr);
    // Panels are told apart by position: the child whose index equals the bench's enum value must
    // be active, and the others must be off.
    for (size_t i = 0; i < view->m_pawn->childCount(); ++i)
      EXPECT_EQ(view->m_pawn->child(i)->activeSelf(), static_cast<int>(i) == c.bench) << c.bench << " panel " << i;
    view->keyExit();
    frames(2);
    EXPECT_EQ(CinemaView::CinemaIdx(), c.cinema) << c.bench;
    // For a bench without a task, -1 makes both sides false and no task is looked up; for sewing,
    // task 19 must be complete.
    EXPECT_EQ(c.task >= 0 && PlayerData::isTaskComplete(c.task), c.task >= 0) << c.bench;
    // The mechanics cinema has to be tapped to its end, or it would still be open when the next
    // bench is tried.
    if (c.cinema >= 0) finishDialogue();
    EXPECT_EQ(dialogues().size(), 0u);
  }
}

}  // namespace
}  // namespace story_test
