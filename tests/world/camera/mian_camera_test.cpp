// The main camera in play: following inside the map's bounds, the clamp, shakes and the lock.
#include "world/camera/mian_camera.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/world/camera.hpp"
#include "player/player_data.hpp"

namespace {

class MianCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerData::resetRecord();
    auto* o = engine::createGameObject("Main Camera");
    o->setTag("MainCamera");
    o->addComponent<engine::Camera>()->orthographicSize = 2.7f;  // the view is 9.6 x 5.4
    camera = o->addComponent<MianCamera>();
    frame(0.02f);
  }
  void frame(float dt) { app.step(dt); }
  engine::Vec2 at() const { return camera->transform().position(); }

  engine::Application app;
  MianCamera* camera = nullptr;
};

TEST_F(MianCameraTest, TheClampKeepsTheViewInsideTheBounds) {
  struct Case {
    const char* name;
    engine::Rect bounds;  // x, y, w, h
    engine::Vec2 from;
    engine::Vec2 expected;
  };
  const Case cases[] = {
      {"above the top edge", {-20, -10, 40, 20}, {0, 8.5f}, {0, 7.3f}},
      {"below the bottom edge", {-20, -10, 40, 20}, {0, -9}, {0, -7.3f}},
      {"inside", {-20, -10, 40, 20}, {3, 2}, {3, 2}},
      {"left of the left edge", {-20, -10, 40, 20}, {-19, 0}, {-15.2f, 0}},
      // A map narrower or lower than the view: the view ends on its right and upper edges,
      // wherever the camera was asked to stand.
      {"narrow map, far left", {-3, -2, 6, 4}, {-30, -30}, {3 - 4.8f, 2 - 2.7f}},
      {"narrow map, far right", {-3, -2, 6, 4}, {30, 30}, {3 - 4.8f, 2 - 2.7f}},
      {"narrow map, centre", {-3, -2, 6, 4}, {0, 0}, {3 - 4.8f, 2 - 2.7f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    camera->setCameraEdge(c.bounds.x, c.bounds.x + c.bounds.w, c.bounds.y, c.bounds.y + c.bounds.h);
    const engine::Vec3 target = camera->revisesPos(engine::Vec3{c.from.x, c.from.y, -10});
    EXPECT_NEAR(target.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(target.y, c.expected.y, 1e-4f);
    EXPECT_EQ(target.z, -10);  // a target keeps its depth
    camera->transform().setPosition(c.from);
    EXPECT_NEAR(camera->getRevisesPos().y, c.expected.y, 1e-4f);
    EXPECT_EQ(at(), c.from);  // only measured
    camera->revisesPos();
    EXPECT_NEAR(at().x, c.expected.x, 1e-4f);
    EXPECT_NEAR(at().y, c.expected.y, 1e-4f);
  }
}

TEST_F(MianCameraTest, ItFollowsItsBodyWithinTheBoundsUnlessLocked) {
  camera->setCameraEdge(-20, 20, -10, 10);
  auto* player = engine::createGameObject("role");
  auto* body = player->addComponent<engine::Rigidbody2D>();
  camera->Folloer(body);
  player->transform().setPosition({4, 9.5f});
  frame(0.05f);
  EXPECT_NEAR(at().x, 4, 1e-4f);
  EXPECT_NEAR(at().y, 7.3f, 1e-4f);

  camera->LockCameraState(true);
  player->transform().setPosition({-6, 0});
  frame(0.05f);
  EXPECT_NEAR(at().x, 4, 1e-4f);  // held where the scripted work put it
  camera->LockCameraState(false);
  frame(0.05f);
  EXPECT_NEAR(at().x, -6, 1e-4f);
  EXPECT_NEAR(at().y, 0, 1e-4f);
}

TEST_F(MianCameraTest, AShakeJoltsOnceASecondAndTheFollowTakesItBack) {
  camera->setCameraEdge(-20, 20, -10, 10);
  auto* player = engine::createGameObject("role");
  player->transform().setPosition({1, 1});
  camera->Folloer(player->addComponent<engine::Rigidbody2D>());
  camera->shake(2.5f);
  EXPECT_FALSE(camera->isshakeCameraTwo);  // none in the first second of the camera
  for (int i = 0; i < 50; ++i) frame(0.02f);

  for (uint64_t seed = 0; seed < 12; ++seed) {
    SCOPED_TRACE(seed);
    engine::random::seed(seed);
    camera->transform().setPosition({1, 1});
    camera->gameObject()->sendMessage("shake", 2.5f);  // what the game controller sends
    ASSERT_TRUE(camera->isshakeCameraTwo);
    EXPECT_FLOAT_EQ(camera->timerTarget, 0.072f);  // no weapon in hand
    const float dx = camera->camerTarPos.x - camera->cameraPos.x;
    const float dy = camera->camerTarPos.y - camera->cameraPos.y;
    EXPECT_TRUE(std::fabs(dx) > 0.1f || std::fabs(dy) > 0.1f);  // never a jolt of nothing
    for (float d : {dx, dy}) EXPECT_TRUE(std::fabs(d) < 1e-5f || std::fabs(std::fabs(d) - 0.133f) < 1e-5f);

    camera->shake(2.5f);  // a second request within the second changes nothing
    EXPECT_FLOAT_EQ(camera->shakeTimer, 0);
    frame(0.05f);
    frame(0.05f);
    EXPECT_FALSE(camera->isshakeCameraTwo);
    for (int i = 0; i < 5; ++i) frame(0.02f);
    EXPECT_NEAR(at().x, 1, 1e-4f);  // following the player again
    EXPECT_NEAR(at().y, 1, 1e-4f);
    for (int i = 0; i < 50; ++i) frame(0.02f);
  }
}

}  // namespace
