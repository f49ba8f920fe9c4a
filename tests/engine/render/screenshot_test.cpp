#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/process_stats.hpp"
#include "engine/render/frame_drawing.hpp"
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

// Screenshots of a long scenario are hours apart, each of a different scene: nothing drawn for
// one stays in memory after it. A kept screenshot renderer kept the scaled copies of every shot
// up to its budget of many megabytes: a week-long run's heap grew by megabytes a day.
TEST(Screenshots, KeepNothingOfAShotInMemoryAfterIt) {
  const TextureId picture = textures::find("ui/Toast");
  ASSERT_GT(textures::info(picture).width, 0);
  int shot = 0;
  const int layer = drawing::addLayer(drawing::kOverlayLayer, [&](Renderer& r) {
    // A stretched image of another size each shot: a scaled copy of its own (about 1.5 MB).
    r.drawImage(picture, QuadFrame::fromRect({10, 10, 900.0f - 7.0f * static_cast<float>(shot), 500}), Color::white());
  });
  const auto file = std::filesystem::temp_directory_path() / "engine_render_screenshots_test.png";
  ASSERT_TRUE(drawing::captureScreenshot(file));  // the first shot may set up what every shot needs
  const size_t before = process_stats::heapKilobytes().value_or(0);
  for (shot = 1; shot <= 20; ++shot) ASSERT_TRUE(drawing::captureScreenshot(file));
  const size_t after = process_stats::heapKilobytes().value_or(0);
  drawing::removeLayer(layer);
  std::filesystem::remove(file);
  EXPECT_LT(after, before + 4096) << "twenty shots kept " << (after - before) << " KB";
}

}  // namespace
}  // namespace engine
