// Screen and world points at several camera sizes and positions, and the bounds clamp.
#include <gtest/gtest.h>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/world/camera.hpp"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  Application app;
  Camera* camera(Vec2 at, float size) {
    GameObject* o = createGameObject("Main Camera");
    o->setTag("MainCamera");
    o->transform().setPosition(at);
    auto* c = o->addComponent<Camera>();
    c->orthographicSize = size;
    return c;
  }
};

void expectNear(Vec2 a, Vec2 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

TEST_F(CameraTest, ScreenAndWorldPointsAtSeveralSizes) {
  struct Case {
    Vec2 camera;
    float size;
    Vec2 world;
    Vec2 screen;  // from the bottom-left, y up
  };
  const Case cases[] = {
      {{0, 0}, 2.7f, {0, 0}, {480, 270}},            // centre
      {{0, 0}, 2.7f, {1, 1}, {580, 370}},            // 100 pixels a unit
      {{0, 0}, 2.7f, {-4.8f, -2.7f}, {0, 0}},        // bottom-left corner
      {{0, 0}, 2.7f, {4.8f, 2.7f}, {960, 540}},      // top-right corner
      {{10, -3}, 2.7f, {10, -3}, {480, 270}},        // follows the camera
      {{10, -3}, 2.7f, {11, -4}, {580, 170}},
      {{0, 0}, 5.4f, {1, 1}, {530, 320}},            // zoomed out: 50 pixels a unit
      {{0, 0}, 1.35f, {1, -1}, {680, 70}},           // zoomed in: 200 pixels a unit
      {{2, 2}, 5, {2 + 5 * 16.0f / 9, 7}, {960, 540}},
  };
  for (const Case& c : cases) {
    Camera* cam = camera(c.camera, c.size);
    expectNear(cam->worldToScreenPoint(c.world), c.screen, "world to screen");
    expectNear(cam->screenToWorldPoint(c.screen), c.world, "screen to world");
    expectNear(cam->worldToViewportPoint(c.world), {c.screen.x / 960, c.screen.y / 540}, "viewport");
    // The renderer draws y down.
    Vec2 r = cam->worldToRenderer().apply(c.world);
    expectNear(r, {c.screen.x, 540 - c.screen.y}, "renderer");
    destroy(cam->gameObject());
    app.step(0.02f);
  }
}

TEST_F(CameraTest, ViewAndMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  GameObject* other = createGameObject("other");
  Camera* second = other->addComponent<Camera>();
  EXPECT_EQ(Camera::main(), second);
  Camera* cam = camera({1, 2}, 2.7f);
  EXPECT_EQ(Camera::main(), cam);  // the one tagged MainCamera wins
  Rect view = cam->viewRect();
  EXPECT_NEAR(view.x, 1 - 4.8f, 1e-4f);
  EXPECT_NEAR(view.y, 2 - 2.7f, 1e-4f);
  EXPECT_NEAR(view.h, 5.4f, 1e-4f);
  cam->setEnabled(false);
  EXPECT_EQ(Camera::main(), second);
}

TEST_F(CameraTest, ClampIntoBounds) {
  Camera* cam = camera({0, 0}, 2.7f);  // view 9.6 x 5.4
  struct Case {
    Vec2 position;
    Rect bounds;
    Vec2 expect;
  };
  const Case cases[] = {
      {{0, 8.5f}, {-20, -10, 40, 20}, {0, 7.3f}},       // above the top edge
      {{0, -9}, {-20, -10, 40, 20}, {0, -7.3f}},        // below the bottom edge
      {{-19, 0}, {-20, -10, 40, 20}, {-15.2f, 0}},      // beyond the left edge
      {{3, 1}, {-20, -10, 40, 20}, {3, 1}},             // well inside
      {{0, 0}, {-3, -10, 6, 20}, {-1.8f, 0}},           // view wider than the map: flush right
      {{0, 0}, {-20, -2, 40, 4}, {0, -0.7f}},           // and higher: flush with the top
  };
  for (const Case& c : cases) expectNear(cam->clampIntoBounds(c.position, c.bounds), c.expect, "clamp");
}

}  // namespace
}  // namespace engine
