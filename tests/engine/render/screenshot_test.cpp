#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/sdl_renderer.hpp"

namespace engine {
namespace {

TEST(OffscreenRenderer, WritesAPngWithTextAndAPlaceholderVisible) {
  auto r = SdlRenderer::createOffscreen();
  ASSERT_TRUE(r);
  TextSettings s;
  s.fontSize = 40;
  TextLayout text = layoutText("Hello 你好", s, {400, 60});
  r->beginFrame(Color::fromBytes(10, 20, 30));
  r->drawRect(QuadFrame::fromRect({0, 0, 100, 100}), Color::fromBytes(0, 200, 0));
  r->drawText(text, QuadFrame::fromRect({200, 100, 400, 60}), Color::white());
  r->drawImage(textures::find("ui/no_such_picture"), QuadFrame::fromRect({600, 300, 200, 120}), Color::white());
  r->endFrame();

  EXPECT_EQ(r->pixelAt(50, 50), Color::fromBytes(0, 200, 0, 255));
  EXPECT_EQ(r->pixelAt(900, 500), Color::fromBytes(10, 20, 30, 255));
  // Text: some bright pixels in the text's box, in the Chinese half too.
  auto brightIn = [&](int x0, int x1) {
    int bright = 0;
    for (int y = 100; y < 160; ++y)
      for (int x = x0; x < x1; ++x) bright += r->pixelAt(x, y).r > 0.8f ? 1 : 0;
    return bright;
  };
  EXPECT_GT(brightIn(200, 320), 50);
  EXPECT_GT(brightIn(330, 420), 50);
  // Placeholder: a magenta edge.
  Color edge = r->pixelAt(700, 300);
  EXPECT_GT(edge.r, 0.9f);
  EXPECT_LT(edge.g, 0.1f);
  EXPECT_GT(edge.b, 0.9f);

  auto file = std::filesystem::temp_directory_path() / "engine_render_screenshot_test.png";
  std::filesystem::remove(file);
  ASSERT_TRUE(r->saveScreenshot(file));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace engine
