// The map's kept squares: copied while what they hold keeps still, painted again (only those it
// touches) when a hidden object is shown or one is taken down, all of them when the camera's
// size changes or the map is another, and a still thing that keeps changing drawn as it is.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/frame_drawing.hpp"
#include "engine/render/sdl_renderer.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/sprite_renderer.hpp"
#include "engine/world/tile_layer.hpp"
#include "tests/engine/render/caches/colour_expect.hpp"

namespace engine {
namespace {

constexpr Color kGrass = Color::fromBytes(40, 160, 60);
constexpr Color kSand = Color::fromBytes(220, 200, 120);
constexpr Color kRope = Color::fromBytes(150, 60, 20);

struct MapScene {
  Application app;
  Camera* camera = nullptr;
  std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen();

  MapScene() {
    GameObject* o = createGameObject("Main Camera");
    o->setTag("MainCamera");
    camera = o->addComponent<Camera>();
    camera->orthographicSize = 2.7f;  // 100 pixels a unit
  }

  // A ground of one colour over the view and round it.
  GameObject* ground(Color c) {
    GameObject* o = createGameObject("ground");
    auto* tiles = o->addComponent<TileLayer>();
    tiles->setGrid(20, 12, {1, 1});
    for (int row = 0; row < 12; ++row)
      for (int col = 0; col < 20; ++col) tiles->setTile(col, row, {textures::find("ui/white")});
    tiles->color = c;
    o->transform().setPosition({-10, 6});
    return o;
  }

  // A piece the map lays out: still, over the ground.
  GameObject* piece(Vec2 at, Color c) {
    GameObject* o = createGameObject("piece");
    auto* sprite = o->addComponent<SpriteRenderer>();
    sprite->setSprite("ui/white");
    sprite->size = {0.5f, 0.5f};
    sprite->color = c;
    sprite->sortingOrder = 1;
    sprite->still = true;
    o->transform().setPosition(at);
    return o;
  }

  void frame() {
    app.step(1.0f / 60);
    drawing::drawFrame(*renderer);
  }
  Color at(Vec2 world) const {
    const Vec2 p = camera->worldToRenderer().apply(world);
    return renderer->pixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  int paints() const { return renderer->stats().keptPaints; }
  int copies() const { return renderer->stats().keptCopies; }
};

TEST(MapPictures, AMapThatKeepsStillIsCopiedAndNotPaintedAgain) {
  MapScene s;
  s.ground(kGrass);
  s.piece({1, 1}, kRope);
  s.frame();
  const int squares = s.paints();
  EXPECT_GT(squares, 0);
  s.frame();
  EXPECT_EQ(s.paints(), 0);
  EXPECT_EQ(s.copies(), squares);
  expectColour(s.at({1, 1}), kRope);
  expectColour(s.at({-2, -1}), kGrass);
}

TEST(MapPictures, AHiddenObjectShownOrTakenDownPaintsOnlyTheSquaresItTouches) {
  MapScene s;
  s.ground(kGrass);
  GameObject* rope = s.piece({1.25f, 1.25f}, kRope);
  rope->setActive(false);
  s.frame();
  s.frame();
  const int squares = s.copies();
  expectColour(s.at({1.25f, 1.25f}), kGrass);

  rope->setActive(true);
  s.frame();
  EXPECT_GE(s.paints(), 1);
  EXPECT_LT(s.paints(), squares);
  expectColour(s.at({1.25f, 1.25f}), kRope);

  destroy(rope);
  s.frame();
  EXPECT_GE(s.paints(), 1);
  EXPECT_LT(s.paints(), squares);
  expectColour(s.at({1.25f, 1.25f}), kGrass);
}

TEST(MapPictures, ACameraSizeChangeOrAnotherMapPaintsEverySquare) {
  MapScene s;
  GameObject* grass = s.ground(kGrass);
  s.piece({1, 1}, kRope);
  s.frame();
  s.frame();

  s.camera->orthographicSize = 4;
  s.frame();
  EXPECT_EQ(s.copies(), 0);
  EXPECT_GT(s.paints(), 0);
  expectColour(s.at({1, 1}), kRope);
  expectColour(s.at({-3, -2}), kGrass);

  // The map changes: the old ground goes, another comes (in a map's first frame).
  destroy(grass);
  s.app.step(1.0f / 60);
  s.ground(kSand);
  s.frame();
  EXPECT_EQ(s.copies(), 0);
  expectColour(s.at({-3, -2}), kSand);
  expectColour(s.at({1, 1}), kRope);
}

TEST(MapPictures, AStillThingThatKeepsMovingIsDrawnAsItIs) {
  MapScene s;
  s.ground(kGrass);
  GameObject* cart = s.piece({0, 0}, kRope);
  s.frame();
  int paintedWhileMoving = 0;
  for (int i = 1; i <= 20; ++i) {
    cart->transform().setPosition({0.05f * static_cast<float>(i), 0});
    s.frame();
    if (i > 1) paintedWhileMoving += s.paints();
    expectColour(s.at({0.05f * static_cast<float>(i), 0}), kRope);
  }
  // Out of the squares once it moved: the squares stay as they are, the cart is drawn over them.
  EXPECT_EQ(paintedWhileMoving, 0);
  expectColour(s.at({-1, 0}), kGrass);
}

}  // namespace
}  // namespace engine
