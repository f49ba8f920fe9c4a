// Tile layers draw only the cells in view, and flips turn a tile's picture.
#include <gtest/gtest.h>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/frame_drawing.hpp"
#include "engine/render/null_renderer.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/tile_layer.hpp"

namespace engine {
namespace {

class TileLayerTest : public ::testing::Test {
 protected:
  Application app;
  NullRenderer renderer;
  TileLayer* layer = nullptr;
  const TextureId white = textures::find("ui/white");

  void SetUp() override {
    GameObject* cam = createGameObject("Main Camera");
    cam->setTag("MainCamera");
    cam->addComponent<Camera>()->orthographicSize = 2.7f;  // 9.6 x 5.4 units
    layer = createGameObject("ground")->addComponent<TileLayer>();
    layer->setGrid(100, 100, {1, 1});
  }
  int tilesDrawn() {
    drawing::drawFrame(renderer);
    int triangles = 0;
    for (auto& d : renderer.draws())
      if (d.texture == white) triangles += d.triangles;
    return triangles / 2;
  }
};

TEST_F(TileLayerTest, OnlyCellsInViewAreDrawn) {
  for (int r = 0; r < 100; ++r)
    for (int c = 0; c < 100; ++c) layer->setTile(c, r, {white});
  EXPECT_EQ(layer->tileCount(), 10000);
  // Cell (0, 0) at the top-left: put the view's centre at the middle of cell (50, 50).
  layer->transform().setPosition({-50.5f, 50.5f});
  const int drawn = tilesDrawn();
  EXPECT_GE(drawn, 10 * 6);
  EXPECT_LE(drawn, 12 * 8);
  layer->transform().setPosition({1000, 0});  // far out of view
  EXPECT_EQ(tilesDrawn(), 0);
}

TEST_F(TileLayerTest, FlipsMoveTheTextureCorners) {
  struct Case {
    bool x, y, diagonal;
    Vec2 topLeftUv;  // what the tile's top-left screen corner shows
  };
  const Case cases[] = {{false, false, false, {0, 0}}, {true, false, false, {1, 0}}, {false, true, false, {0, 1}},
                        {true, true, false, {1, 1}},   {false, false, true, {0, 0}}, {true, false, true, {0, 1}}};
  for (const Case& c : cases) {
    TileLayer::Tile t{white};
    t.flipX = c.x;
    t.flipY = c.y;
    t.flipDiagonal = c.diagonal;
    layer->setGrid(1, 1, {1, 1});
    layer->setTile(0, 0, t);
    layer->transform().setPosition({-0.5f, 0.5f});
    // Read the vertices back through a renderer that keeps them.
    struct Capture : Renderer {
      std::vector<Vertex> vertices;
      void onDrawTriangles(TextureId id, std::span<const Vertex> v, std::span<const int>) override {
        if (id != kNoTexture) vertices.assign(v.begin(), v.end());
      }
      void onBeginFrame(Color) override {}
      void onEndFrame() override {}
      void applyClip(const std::optional<Rect>&) override {}
    } capture;
    drawing::drawFrame(capture);
    ASSERT_EQ(capture.vertices.size(), 4u);
    EXPECT_EQ(capture.vertices[0].position, (Vec2{430, 220}));  // top-left corner on screen
    EXPECT_EQ(capture.vertices[0].uv, c.topLeftUv) << c.x << c.y << c.diagonal;
  }
}

}  // namespace
}  // namespace engine
