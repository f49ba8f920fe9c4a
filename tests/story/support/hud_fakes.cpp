/*
 * Turns HUD requests into entries of one shared record, so a test can read what was asked.
 * isUIShow answers from what the show and hide calls last wrote, and task tips go into the view's
 * own queue.
 */
#include "tests/story/support/hud_fakes.hpp"

#include "screens/hud/game_view.hpp"

namespace story_test {

HudCalls& hudCalls() {
  static HudCalls calls;
  return calls;
}

}  // namespace story_test

using story_test::hudCalls;

void GameView::addTaskTipData(vorn::Common::TaskTipData ctd) { m_taskTip.push_back(std::move(ctd)); }
// The duration is ignored: the tip is queued at once, marked as not complete.
void GameView::flashStartMissionView(int idx, float) {
  vorn::Common::TaskTipData tip;
  tip.m_isComplete = false;
  tip.m_taskId = idx;
  m_taskTip.push_back(std::move(tip));
}
void GameView::addCinemaClickListener(Action action) { hudCalls().cinemaButton = std::move(action); }
void GameView::disCinemaBtn() { hudCalls().cinemaButton = nullptr; }
void GameView::hideControlWidget() { hudCalls().controlsShown = false; }
void GameView::showControlWidget() { hudCalls().controlsShown = true; }
bool GameView::isUIShow() { return hudCalls().controlsShown; }
void GameView::setInputEnable(bool enable) { hudCalls().inputEnabled = enable; }
