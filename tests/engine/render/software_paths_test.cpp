// The software paths that draw into pixels in memory: which quads are plain image copies, the
// blends, and the triangle filler's edges.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/sdl/image_quad.hpp"
#include "engine/render/sdl/pixel_blend.hpp"
#include "engine/render/sdl/pixel_blits.hpp"
#include "engine/render/sdl/triangle_filler.hpp"

namespace engine {
namespace {

std::vector<Vertex> quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color colour = Color::white()) {
  return {{a, colour, {0, 0}}, {b, colour, {1, 0}}, {c, colour, {1, 1}}, {d, colour, {0, 1}}};
}

TEST(ImageQuads, UnturnedQuadsAreCopiesMirroredOrNotAndTurnedOnesAreNot) {
  const int corners[4] = {0, 1, 2, 3};
  ImageQuad q;
  ASSERT_TRUE(imageQuadOf(quad({10, 20}, {50, 20}, {50, 60}, {10, 60}), corners, q));
  EXPECT_EQ(q.screen, (Rect{10, 20, 40, 40}));
  EXPECT_FALSE(q.flipX || q.flipY);
  // The same rectangle walked from its top-right corner: the texture runs right to left.
  ASSERT_TRUE(imageQuadOf(quad({50, 20}, {10, 20}, {10, 60}, {50, 60}), corners, q));
  EXPECT_TRUE(q.flipX);
  EXPECT_FALSE(q.flipY);
  EXPECT_EQ(q.uv, (Rect{0, 0, 1, 1}));
  EXPECT_FALSE(imageQuadOf(quad({10, 20}, {50, 25}, {45, 65}, {5, 60}), corners, q));  // turned
  auto twoColours = quad({10, 20}, {50, 20}, {50, 60}, {10, 60});
  twoColours[2].color = Color::black();
  EXPECT_FALSE(imageQuadOf(twoColours, corners, q));
  // The texture turned a quarter within an unturned rectangle is not a copy either.
  auto swapped = quad({10, 20}, {50, 20}, {50, 60}, {10, 60});
  swapped[1].uv = {0, 1};
  swapped[3].uv = {1, 0};
  EXPECT_FALSE(imageQuadOf(swapped, corners, q));
}

TEST(PixelBlends, ClearKeepsFullReplacesAndAPaintedPictureLaysOverAsBlendedStraight) {
  const uint32_t under = 0xFF204060;
  EXPECT_EQ(blendPixel(0x00FFFFFF, under), under);
  EXPECT_EQ(blendPixel(0xFF112233, under), 0xFF112233u);
  const uint32_t half = blendPixel(0x80FF0000, under);
  EXPECT_NEAR(static_cast<int>((half >> 16) & 0xFF), (0xFF + 0x20) / 2, 2);
  EXPECT_EQ(half >> 24, 0xFFu);  // over the opaque frame the frame stays opaque
  // Blended into a cleared picture and the picture laid over: as if blended straight over.
  const uint32_t painted = blendPixel(0x80FF0000, 0);
  const uint32_t laid = blendPremultiplied(painted, under);
  for (int shift : {0, 8, 16}) EXPECT_NEAR(static_cast<int>((laid >> shift) & 0xFF), static_cast<int>((half >> shift) & 0xFF), 2);
}

TEST(TriangleFiller, ASeeThroughTurnedQuadBlendsOnceAcrossItsDiagonal) {
  constexpr int w = 64, h = 64;
  std::vector<uint32_t> pixels(w * h, 0xFF000000u);
  const PixelPicture into{pixels.data(), w, w, h};
  const Color half{1, 1, 1, 0.5f};
  const auto q = quad({32, 4}, {60, 30}, {34, 60}, {6, 32}, half);
  fillTriangle(into, {0, 0, w, h}, {}, q[0], q[1], q[2]);
  fillTriangle(into, {0, 0, w, h}, {}, q[2], q[3], q[0]);
  int inside = 0;
  for (uint32_t p : pixels) {
    const uint32_t level = p & 0xFF;
    if (level == 0) continue;
    ++inside;
    EXPECT_NEAR(static_cast<int>(level), 128, 2) << "a pixel blended twice or not fully";
  }
  EXPECT_GT(inside, 1000);
}

TEST(TriangleFiller, HeldToTheClipAndToThePicture) {
  constexpr int w = 32, h = 32;
  std::vector<uint32_t> pixels(w * h, 0xFF000000u);
  const PixelPicture into{pixels.data(), w, w, h};
  const auto q = quad({-20, -20}, {60, -20}, {60, 60}, {-20, 60});
  fillTriangle(into, {8, 8, 16, 16}, {}, q[0], q[1], q[2]);
  fillTriangle(into, {8, 8, 16, 16}, {}, q[2], q[3], q[0]);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) EXPECT_EQ(pixels[y * w + x] == 0xFFFFFFFFu, x >= 8 && x < 16 && y >= 8 && y < 16) << x << "," << y;
}

TEST(PixelBlits, CopiesBlendFillAndStayInTheClip) {
  constexpr int w = 16, h = 8;
  std::vector<uint32_t> pixels(w * h, 0xFF000000u);
  const PixelPicture into{pixels.data(), w, w, h};
  std::vector<uint32_t> image(8 * 4, 0xFFFF0000u);
  image[0] = 0x00FFFFFFu;  // a clear corner keeps what is under it
  copyImage(into, {0, 0, 12, h}, {image.data(), 8, 8, 4}, 6, 2);
  EXPECT_EQ(pixels[2 * w + 6], 0xFF000000u);
  EXPECT_EQ(pixels[2 * w + 7], 0xFFFF0000u);
  EXPECT_EQ(pixels[3 * w + 11], 0xFFFF0000u);
  EXPECT_EQ(pixels[3 * w + 12], 0xFF000000u);  // cut off by the clip
  fillBox(into, {0, 0, w, h}, {0, 0, 4, 1}, 0x800000FFu);
  EXPECT_NEAR(static_cast<int>(pixels[0] & 0xFF), 128, 2);
  EXPECT_EQ(pixels[4], 0xFF000000u);
}

// An image drawn in a colour (a fading flash over the screen, a tinted icon) is tinted as it is laid:
// the same pixels as a copy tinted first and laid after, four at a time and in the row's tail.
TEST(PixelBlits, ATintedImageLaysAsItsTintedCopy) {
  constexpr int w = 7, h = 2;
  const std::vector<uint32_t> image = {0xFFFF8040u, 0x80FFFFFFu, 0x00FFFFFFu, 0xFF102030u, 0x40FF0000u, 0xFF00FF00u, 0x01FFFFFFu,
                                       0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xC0336699u, 0x00000000u, 0xFF808080u};
  for (uint32_t tint : {0x49FFFFFFu, 0xFFFFF4DCu, 0x80FF0000u, 0x00FFFFFFu}) {
    std::vector<uint32_t> tinted(image);
    for (uint32_t& p : tinted) p = tintPixel(p, tint);
    std::vector<uint32_t> laid(w * h, 0xFF204060u), expected(laid);
    PixelImage direct{image.data(), w, w, h};
    direct.tint = tint;
    copyImage({laid.data(), w, w, h}, {0, 0, w, h}, direct, 0, 0);
    copyImage({expected.data(), w, w, h}, {0, 0, w, h}, {tinted.data(), w, w, h}, 0, 0);
    EXPECT_EQ(laid, expected) << std::hex << tint;
  }
}

}  // namespace
}  // namespace engine
