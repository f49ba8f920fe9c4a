/*
 * Tests an on-screen log by feeding it pointer events and looking at the texts a recording
 * renderer was asked to draw. Log() appends to the living component, and frame steps let it react
 * to its two buttons, one hiding or showing the log and one emptying it. The switch is static, so
 * the fixture turns it on around each test.
 */
#include "framework/services/log_script.hpp"

#include <gtest/gtest.h>

#include "engine/core/application.hpp"
#include "engine/core/input.hpp"
#include "engine/render/frame_drawing.hpp"
#include "engine/render/null_renderer.hpp"

namespace {

class LogScriptTest : public ::testing::Test {
 protected:
  void SetUp() override { LogScript::m_enable = true; }
  void TearDown() override { LogScript::m_enable = true; }

  LogScript* addLog() {
    auto* log = engine::createGameObject("MainCamera")->addComponent<LogScript>();
    app.step(0.02f);
    return log;
  }
  // Press and release each get a frame of their own, so that the buttons see both.
  void tap(engine::Vec2 at) {
    engine::input::pointerDown(0, at);
    app.step(0.02f);
    engine::input::pointerUp(0, at);
    app.step(0.02f);
  }
  // Draws a new frame and hands back the renderer. Later checks of the same frame can read the
  // renderer directly, but after a change this has to be called again.
  const engine::NullRenderer& drawn() {
    engine::drawing::drawFrame(renderer);
    return renderer;
  }
  static engine::Vec2 centre(engine::Rect r) { return r.center(); }

  engine::Application app;
  engine::NullRenderer renderer;
};

TEST_F(LogScriptTest, LogWithoutTheComponentDoesNothing) {
  // Callers need not know whether a log is present: without one the message is dropped.
  LogScript::Log("loadPlayer");
  EXPECT_EQ(LogScript::s_Instance(), nullptr);
}

TEST_F(LogScriptTest, LinesAreAppendedAfterALineBreakAndShown) {
  LogScript* log = addLog();
  LogScript::Log("loadPlayer");
  LogScript::Log("loadMap");
  EXPECT_EQ(log->sb, "\nloadPlayer\nloadMap");
  EXPECT_TRUE(drawn().drewText("loadPlayer"));
  EXPECT_TRUE(renderer.drewText("停止Log"));
  EXPECT_TRUE(renderer.drewText("清理"));
}

TEST_F(LogScriptTest, TheButtonsHideShowAndEmptyTheLog) {
  LogScript* log = addLog();
  LogScript::Log("cached Seaside_01");

  tap(centre(LogScript::kToggleButton));
  EXPECT_FALSE(LogScript::m_enable);
  // The label names what the next press does: 停止Log (stop) while the log is shown, 启动Log (start)
  // while it is hidden.
  EXPECT_TRUE(drawn().drewText("启动Log"));
  EXPECT_FALSE(renderer.drewText("cached"));
  EXPECT_FALSE(renderer.drewText("清理"));
  tap(centre(LogScript::kClearButton));  // hidden: no clear button to press
  EXPECT_FALSE(log->sb.empty());

  tap(centre(LogScript::kToggleButton));
  EXPECT_TRUE(LogScript::m_enable);
  tap(centre(LogScript::kClearButton));
  EXPECT_TRUE(log->sb.empty());
  EXPECT_FALSE(drawn().drewText("cached"));
  EXPECT_TRUE(renderer.drewText("清理"));
}

TEST_F(LogScriptTest, APressThatLeavesTheButtonDoesNotCount) {
  addLog();
  engine::input::pointerDown(0, centre(LogScript::kToggleButton));
  app.step(0.02f);
  // The press began on the button but is let go elsewhere, and both have to happen on it.
  engine::input::pointerUp(0, {400, 300});
  app.step(0.02f);
  EXPECT_TRUE(LogScript::m_enable);
}

TEST_F(LogScriptTest, OnceDestroyedNothingIsDrawnOrLogged) {
  LogScript* log = addLog();
  engine::destroy(log->gameObject());
  app.step(0.02f);
  // The static call must not reach the component that is gone.
  LogScript::Log("after");
  EXPECT_FALSE(drawn().drewText("停止Log"));
}

}  // namespace
