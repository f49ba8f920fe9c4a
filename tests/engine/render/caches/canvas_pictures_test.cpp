// The UI's kept tiles: a canvas that keeps still is copied tile by tile; a widget that changes has
// only its tiles painted again; one that keeps changing is drawn as it is.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/frame_drawing.hpp"
#include "engine/render/sdl_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_service.hpp"
#include "tests/engine/render/caches/colour_expect.hpp"

namespace engine {
namespace {

constexpr Color kFrame = Color::fromBytes(90, 60, 40);
constexpr Color kBar = Color::fromBytes(200, 40, 40);

struct Hud {
  Application app;
  ui::Image* bar = nullptr;
  std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen();

  Hud() {
    app.service<ui::UiService>();
    GameObject* root = createGameObject("Canvas");
    root->addComponent<ui::RectTransform>();
    root->addComponent<ui::Canvas>();
    image(root, {20, 20}, {90, 40}, kFrame);       // in the top-left tile
    bar = image(root, {730, 400}, {60, 30}, kBar);  // in a tile of its own
  }

  ui::Image* image(GameObject* parent, Vec2 topLeft, Vec2 size, Color c) {
    GameObject* o = createGameObject("image", parent);
    auto* rt = o->addComponent<ui::RectTransform>();
    rt->setAnchors({0, 1}, {0, 1});
    rt->setPivot({0, 1});
    rt->setSizeDelta(size);
    rt->setAnchoredPosition({topLeft.x, -topLeft.y});
    auto* img = o->addComponent<ui::Image>();
    img->setColor(c);
    return img;
  }

  void frame() {
    app.step(1.0f / 60);
    drawing::drawFrame(*renderer);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
};

TEST(CanvasPictures, AStillCanvasIsCopiedAndAChangedWidgetPaintsOnlyItsTile) {
  Hud hud;
  hud.frames(2);
  EXPECT_EQ(hud.renderer->stats().keptPaints, 0);
  EXPECT_EQ(hud.renderer->stats().keptCopies, 2);  // the two tiles drawn in
  expectColour(hud.renderer->pixelAt(60, 40), kFrame);
  expectColour(hud.renderer->pixelAt(760, 415), kBar);

  // A change waits until the widget keeps still again; then its tile alone is painted.
  hud.bar->setColor(kFrame);
  hud.frame();
  expectColour(hud.renderer->pixelAt(760, 415), kFrame);
  EXPECT_EQ(hud.renderer->stats().keptCopies, 1);
  int paints = 0;
  for (int i = 0; i < 40; ++i) {
    hud.frame();
    paints += hud.renderer->stats().keptPaints;
  }
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(hud.renderer->stats().keptCopies, 2);
  expectColour(hud.renderer->pixelAt(760, 415), kFrame);
  expectColour(hud.renderer->pixelAt(60, 40), kFrame);
}

TEST(CanvasPictures, AWidgetThatKeepsChangingIsDrawnAsItIs) {
  Hud hud;
  hud.frames(2);
  int paints = 0;
  for (int i = 0; i < 40; ++i) {
    hud.bar->setColor(Color{kBar.r, kBar.g, static_cast<float>(i) / 40, 1});
    hud.frame();
    paints += hud.renderer->stats().keptPaints;
    EXPECT_NEAR(hud.renderer->pixelAt(760, 415).b, static_cast<float>(i) / 40, 0.02f);
  }
  EXPECT_EQ(paints, 0);
  expectColour(hud.renderer->pixelAt(60, 40), kFrame);
}

}  // namespace
}  // namespace engine
