// A modal pause stops play until the last screen that holds it lets go, whatever else changes
// the time scale meanwhile.
#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "framework/ui/modal_pause.hpp"

namespace {

class ModalPauseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vorn::ModalPause::clear();
    engine::Time::setTimeScale(1);
  }
  void TearDown() override {
    vorn::ModalPause::clear();
    engine::Time::setTimeScale(1);
  }
  int panel = 0, confirmation = 0;
};

TEST_F(ModalPauseTest, HoldStopsPlayAndTheLastReleaseResumesIt) {
  vorn::ModalPause::hold(&panel);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  vorn::ModalPause::hold(&confirmation);
  vorn::ModalPause::hold(&panel);  // a second hold of the same owner is the same hold
  vorn::ModalPause::release(&panel);
  EXPECT_TRUE(vorn::ModalPause::isHeld());
  EXPECT_EQ(engine::Time::timeScale(), 0);
  vorn::ModalPause::release(&confirmation);
  EXPECT_FALSE(vorn::ModalPause::isHeld());
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(ModalPauseTest, ReleasingWithoutAHoldLeavesTheScaleAlone) {
  engine::Time::setTimeScale(0);  // the pause key's own pause
  vorn::ModalPause::release(&panel);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_FALSE(vorn::ModalPause::isHeldBy(&panel));
}

}  // namespace
