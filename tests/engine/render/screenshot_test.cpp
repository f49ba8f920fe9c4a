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

// Two rectangles meeting at a fractional edge, as the slices of a scaled nine-sliced image do,
// leave no gap between them.
TEST(OffscreenRenderer, RectanglesSharingAFractionalEdgeLeaveNoGap) {
  auto r = SdlRenderer::createOffscreen();
  ASSERT_TRUE(r);
  const TextureId white = textures::find("ui/white");
  ASSERT_NE(white, kNoTexture);
  r->beginFrame(Color::black());
  // Starts and widths with every kind of fraction, as scaled slices have them.
  for (int i = 0; i < 10; ++i) {
    const float start = 20.7f + 80.0f * static_cast<float>(i) + 0.09f * static_cast<float>(i);
    const float width = 30.6f - 0.13f * static_cast<float>(i);
    r->drawImage(white, QuadFrame::fromRect({start, 10.2f, width, 40.7f}), Color::white());
    r->drawImage(white, QuadFrame::fromRect({start + width, 10.2f, 25.9f, 40.7f}), Color::white());
  }
  r->endFrame();
  for (int i = 0; i < 10; ++i) {
    const float start = 20.7f + 80.0f * static_cast<float>(i) + 0.09f * static_cast<float>(i);
    const float edge = start + 30.6f - 0.13f * static_cast<float>(i);
    for (int x = static_cast<int>(start) + 2; x < static_cast<int>(edge + 24); ++x)
      EXPECT_EQ(r->pixelAt(x, 30), Color::white()) << "pair " << i << " x " << x;
  }
}

}  // namespace
}  // namespace engine
