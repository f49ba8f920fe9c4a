// The darkness picture a software renderer keeps at the screen's size: made again in place when
// the darkness changes, gone when it closes, back when it comes again, following its holes.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/frame_drawing.hpp"
#include "engine/render/sdl_renderer.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/darkness_overlay.hpp"

namespace engine {
namespace {

TEST(DarknessPictures, TheDarknessClosesComesAgainAndFollowsItsHoles) {
  Application app;
  GameObject* o = createGameObject("Main Camera");
  o->setTag("MainCamera");
  auto* camera = o->addComponent<Camera>();
  camera->orthographicSize = 2.7f;
  camera->backgroundColor = Color::white();
  GameObject* torch = createGameObject("torch");
  torch->transform().setPosition({-2, 0});  // screen (280, 270)
  auto* dark = o->addComponent<DarknessOverlay>();
  dark->holes = {{{}, torch, 60}};
  auto renderer = SdlRenderer::createOffscreen();
  ASSERT_TRUE(renderer);
  auto frame = [&] {
    app.step(1.0f / 60);
    drawing::drawFrame(*renderer);
  };

  dark->color = {0, 0, 0, 0.8f};
  frame();
  EXPECT_LT(renderer->pixelAt(700, 270).r, 0.3f);   // dark
  EXPECT_GT(renderer->pixelAt(280, 270).r, 0.95f);  // lit by the torch

  dark->color = Color::clear();  // the darkness closes
  frame();
  EXPECT_GT(renderer->pixelAt(700, 270).r, 0.95f);

  dark->color = {0, 0, 0, 0.8f};  // and comes again, the torch moved meanwhile
  torch->transform().setPosition({2, 0});  // screen (680, 270)
  frame();
  EXPECT_LT(renderer->pixelAt(280, 270).r, 0.3f);
  EXPECT_GT(renderer->pixelAt(680, 270).r, 0.95f);
  frame();  // the same darkness again: the same picture
  EXPECT_GT(renderer->pixelAt(680, 270).r, 0.95f);
  EXPECT_LT(renderer->pixelAt(100, 100).r, 0.3f);
}

}  // namespace
}  // namespace engine
