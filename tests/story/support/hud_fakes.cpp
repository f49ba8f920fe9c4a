#include "tests/story/support/hud_fakes.hpp"

#include "screens/hud/game_view.hpp"

namespace story_test {

HudCalls& hudCalls() {
  static HudCalls calls;
  return calls;
}

}  // namespace story_test

using story_test::hudCalls;

[[gnu::weak]] void GameView::addTaskTipData(vorn::Common::TaskTipData ctd) { m_taskTip.push_back(std::move(ctd)); }
[[gnu::weak]] void GameView::flashStartMissionView(int idx, float) {
  vorn::Common::TaskTipData tip;
  tip.m_isComplete = false;
  tip.m_taskId = idx;
  m_taskTip.push_back(std::move(tip));
}
[[gnu::weak]] void GameView::addCinemaClickListener(Action action) { hudCalls().cinemaButton = std::move(action); }
[[gnu::weak]] void GameView::disCinemaBtn() { hudCalls().cinemaButton = nullptr; }
[[gnu::weak]] void GameView::hideControlWidget() { hudCalls().controlsShown = false; }
[[gnu::weak]] void GameView::showControlWidget() { hudCalls().controlsShown = true; }
[[gnu::weak]] bool GameView::isUIShow() { return hudCalls().controlsShown; }
[[gnu::weak]] void GameView::setInputEnable(bool enable) { hudCalls().inputEnabled = enable; }
