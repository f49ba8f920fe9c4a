// Pinch zoom: two fingers change a node's scale by a hundredth per pixel of their distance,
// strictly between 1 and 2; each pinch starts from its own first distance; the wheel over the
// world map zooms by the same rule.
#include <gtest/gtest.h>

#include "engine/core/application.hpp"
#include "engine/core/input.hpp"
#include "engine/core/scene.hpp"
#include "framework/ui/ui_manager.hpp"
#include "screens/hud/world_map/big_map.hpp"
#include "screens/hud/world_map/finger_scale_change.hpp"
#include "tests/screens/hud/map_screens_fixture.hpp"

namespace hud_test {
namespace {

constexpr engine::Vec2 kCentre{480, 270};

class PinchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::input::reset();
    node = engine::createGameObject("picture");
    zoom = node->addComponent<FingerScaleChange>();
  }
  void TearDown() override { engine::input::reset(); }

  void setScale(float s) { node->transform().setLocalScale({s, s}); }
  float scale() const { return node->transform().localScale().x; }
  // Fingers 1 and 2 put down `apart` pixels apart across the centre.
  void down(float apart) {
    engine::input::pointerDown(1, {kCentre.x - apart / 2, kCentre.y});
    engine::input::pointerDown(2, {kCentre.x + apart / 2, kCentre.y});
    app.step(1.0f / 60);
  }
  void spreadTo(float apart) {
    engine::input::pointerMove(1, {kCentre.x - apart / 2, kCentre.y});
    engine::input::pointerMove(2, {kCentre.x + apart / 2, kCentre.y});
    app.step(1.0f / 60);
  }
  void lift(float apart) {
    engine::input::pointerUp(1, {kCentre.x - apart / 2, kCentre.y});
    engine::input::pointerUp(2, {kCentre.x + apart / 2, kCentre.y});
    app.step(1.0f / 60);
    app.step(1.0f / 60);
  }

  engine::Application app;
  engine::GameObject* node = nullptr;
  FingerScaleChange* zoom = nullptr;
};

TEST_F(PinchTest, FiftyPixelsInOneFrameAddHalfAndAStepToTwoIsRefused) {
  setScale(1.2f);
  down(100);
  spreadTo(110);  // the first move only records the distance
  EXPECT_FLOAT_EQ(scale(), 1.2f);
  spreadTo(160);
  EXPECT_NEAR(scale(), 1.7f, 1e-5);
  spreadTo(210);  // to 2.2: refused whole
  EXPECT_NEAR(scale(), 1.7f, 1e-5);
  EXPECT_FLOAT_EQ(zoom->m_lastDis, 210);
}

TEST_F(PinchTest, AtOneTheScaleOnlyGrows) {
  down(200);
  spreadTo(190);
  spreadTo(150);
  EXPECT_FLOAT_EQ(scale(), 1);
  spreadTo(170);
  EXPECT_NEAR(scale(), 1.2f, 1e-5);
}

TEST_F(PinchTest, OneOrThreeTouchesChangeNothing) {
  setScale(1.5f);
  engine::input::pointerDown(1, kCentre);
  app.step(1.0f / 60);
  for (float x : {500.f, 600.f}) {
    engine::input::pointerMove(1, {x, kCentre.y});
    app.step(1.0f / 60);
  }
  EXPECT_FLOAT_EQ(scale(), 1.5f);
  engine::input::pointerDown(2, {100, 100});
  engine::input::pointerDown(3, {200, 100});
  app.step(1.0f / 60);
  for (float y : {150.f, 300.f}) {
    engine::input::pointerMove(2, {100, y});
    engine::input::pointerMove(3, {400, y});
    app.step(1.0f / 60);
  }
  EXPECT_FLOAT_EQ(scale(), 1.5f);
}

TEST_F(PinchTest, ANewPinchStartsFromItsOwnFirstDistance) {
  setScale(1.2f);
  down(100);
  spreadTo(110);
  spreadTo(130);
  EXPECT_NEAR(scale(), 1.4f, 1e-5);
  lift(130);
  EXPECT_FLOAT_EQ(zoom->m_lastDis, 0);
  // Fingers put down far apart: their first move is not measured against the last pinch.
  down(300);
  spreadTo(305);
  EXPECT_NEAR(scale(), 1.4f, 1e-5);
  spreadTo(315);
  EXPECT_NEAR(scale(), 1.5f, 1e-5);
}

class WheelZoomTest : public MapScreensTest {};

TEST_F(WheelZoomTest, AWheelStepOverTheWorldMapCountsAsTenPixels) {
  auto* map = dynamic_cast<bigMap*>(vorn::UI::UIManager::LoadDialg(vorn::UI::ui_view_dialg_BigMap, nullptr));
  ASSERT_TRUE(map);
  frames(2);
  engine::input::pointerMove(0, kCentre);
  engine::input::scroll(2);
  frames(1);
  EXPECT_NEAR(map->m_content->transform().localScale().x, 1.2f, 1e-5);
  engine::input::scroll(-3);  // back to 0.9: refused
  frames(1);
  EXPECT_NEAR(map->m_content->transform().localScale().x, 1.2f, 1e-5);
}

}  // namespace
}  // namespace hud_test
