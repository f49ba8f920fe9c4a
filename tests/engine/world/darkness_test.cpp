// The darkness picture: dark everywhere but round its holes, soft at their edge.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/frame_drawing.hpp"
#include "engine/render/sdl_renderer.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/darkness_mask.hpp"
#include "engine/world/darkness_overlay.hpp"
#include "engine/world/screen_tint.hpp"

namespace engine {
namespace {

int alphaAt(const std::vector<uint32_t>& pixels, int width, int x, int y) { return pixels[y * width + x] >> 24; }

TEST(DarknessMask, HolesAreClearInsideSoftAtTheEdgeAndJoinWhenTheyOverlap) {
  constexpr int w = 100, h = 50;
  std::vector<uint32_t> pixels(w * h);
  const LightHole holes[] = {{{30, 25}, 20}, {{55, 25}, 20}};
  buildDarknessMask({pixels.data(), w, h, w, 1}, {0, 0, 0.5f, 0.8f}, 10, holes);
  struct Case {
    int x, y;
    int minAlpha, maxAlpha;
  };
  const Case cases[] = {
      {30, 25, 0, 0},     // centre of a hole
      {39, 25, 0, 0},     // inside the clear part (radius - soft edge = 10)
      {45, 25, 0, 0},     // inside the second hole's clear part
      {17, 25, 20, 190},  // on the soft edge
      {0, 0, 204, 204},   // dark: 0.8 of 255
      {99, 49, 204, 204},
      {80, 25, 180, 204}, // near the second hole's rim
  };
  for (const Case& c : cases) {
    const int a = alphaAt(pixels, w, c.x, c.y);
    EXPECT_GE(a, c.minAlpha) << c.x << "," << c.y;
    EXPECT_LE(a, c.maxAlpha) << c.x << "," << c.y;
  }
  EXPECT_EQ(pixels[0] & 0xFFFFFF, 0x000080u);  // the darkness colour
  // Where two soft edges overlap the brighter counts: no darker than a lone edge at that distance.
  EXPECT_EQ(alphaAt(pixels, w, 42, 25), alphaAt(pixels, w, 17, 25));
}

TEST(DarknessMask, ClearDarknessIsClearEverywhere) {
  std::vector<uint32_t> pixels(16, 0xFFFFFFFFu);
  buildDarknessMask({pixels.data(), 4, 4, 4, 1}, Color::clear(), 10, {});
  for (uint32_t p : pixels) EXPECT_EQ(p >> 24, 0u);
}

TEST(DarknessOverlay, DrawsOverTheWorldWithHolesAtWorldPoints) {
  Application app;
  GameObject* camObject = createGameObject("Main Camera");
  camObject->transform().setPosition({10, 0});
  auto* cam = camObject->addComponent<Camera>();
  cam->orthographicSize = 2.7f;
  cam->backgroundColor = Color::white();
  GameObject* torch = createGameObject("torch");
  torch->transform().setPosition({12, 1});  // screen (680, 170) y down
  auto* dark = camObject->addComponent<DarknessOverlay>();
  dark->color = {0, 0, 0, 1};
  dark->holes = {{{}, torch, 60}, {{8, 0}, {}, 40}};  // the second at screen (280, 270)

  auto offscreen = SdlRenderer::createOffscreen();
  ASSERT_TRUE(offscreen);
  drawing::drawFrame(*offscreen);
  EXPECT_GT(offscreen->pixelAt(680, 170).r, 0.95f);   // lit by the torch
  EXPECT_GT(offscreen->pixelAt(280, 270).r, 0.95f);   // lit at the fixed point
  EXPECT_LT(offscreen->pixelAt(480, 270).r, 0.05f);   // dark between them
  EXPECT_LT(offscreen->pixelAt(680, 250).r, 0.05f);   // beyond the torch's radius

  // A destroyed target takes its hole with it; the other hole stays.
  destroy(torch);
  app.step(0.02f);
  drawing::drawFrame(*offscreen);
  EXPECT_LT(offscreen->pixelAt(680, 170).r, 0.05f);
  EXPECT_GT(offscreen->pixelAt(280, 270).r, 0.95f);

  // No strength, no darkness; a tint still shows.
  dark->color.a = 0;
  auto* tint = camObject->addComponent<ScreenTint>();
  tint->color = {1, 0, 0, 0.5f};
  drawing::drawFrame(*offscreen);
  Color c = offscreen->pixelAt(480, 270);
  EXPECT_GT(c.r, 0.95f);
  EXPECT_NEAR(c.g, 0.5f, 0.02f);
  tint->setEnabled(false);
  drawing::drawFrame(*offscreen);
  EXPECT_GT(offscreen->pixelAt(480, 270).g, 0.95f);
}

}  // namespace
}  // namespace engine
