// A window's kept pictures across a resize: drawn by the window's renderer, they are kept at the
// window's own scale and painted again at the new one; drawn in memory, the frame keeps its size
// and only the copy into the window follows it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/frame_drawing.hpp"
#include "engine/render/sdl_renderer.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/tile_layer.hpp"

namespace engine {
namespace {

struct WindowScene {
  Application app;

  WindowScene() {
    GameObject* o = createGameObject("Main Camera");
    o->setTag("MainCamera");
    o->addComponent<Camera>()->orthographicSize = 2.7f;
    GameObject* g = createGameObject("ground");
    auto* tiles = g->addComponent<TileLayer>();
    tiles->setGrid(20, 12, {1, 1});
    for (int row = 0; row < 12; ++row)
      for (int col = 0; col < 20; ++col) tiles->setTile(col, row, {textures::find("ui/white")});
    g->transform().setPosition({-10, 6});
  }
};

void resize(SdlRenderer& window, int w, int h) {
  SDL_SetWindowSize(SDL_GetWindowFromID(window.windowId()), w, h);
  SDL_PumpEvents();
}

TEST(WindowPictures, DrawnByTheWindowsRendererTheyArePaintedAgainAtTheNewScale) {
  WindowScene scene;
  auto window = SdlRenderer::createWindow({.title = "pictures", .drawing = WindowDrawing::ByTheRenderer});
  if (!window) GTEST_SKIP() << "no window can be opened here";
  drawing::drawFrame(*window);
  drawing::drawFrame(*window);
  const int squares = window->stats().keptCopies;
  EXPECT_GT(squares, 0);
  EXPECT_EQ(window->stats().keptPaints, 0);

  resize(*window, 1920, 1080);
  drawing::drawFrame(*window);
  EXPECT_EQ(window->stats().keptCopies, 0);
  EXPECT_EQ(window->stats().keptPaints, squares);
  drawing::drawFrame(*window);
  EXPECT_EQ(window->stats().keptPaints, 0);
}

TEST(WindowPictures, DrawnInMemoryTheFrameKeepsItsSizeAndTheWindowItsLetterbox) {
  WindowScene scene;
  auto window = SdlRenderer::createWindow({.title = "pictures", .drawing = WindowDrawing::InMemory});
  if (!window) GTEST_SKIP() << "no window can be opened here";
  drawing::drawFrame(*window);
  resize(*window, 1920, 1080);
  drawing::drawFrame(*window);
  EXPECT_EQ(window->stats().keptPaints, 0);  // the pictures are of the frame, at its own size
  ASSERT_TRUE(window->framePicture());
  EXPECT_EQ(window->framePicture()->w, 960);
  const Vec2 centre = window->windowToLogical({960, 540});
  EXPECT_NEAR(centre.x, 480, 1);
  EXPECT_NEAR(centre.y, 270, 1);
}

}  // namespace
}  // namespace engine
