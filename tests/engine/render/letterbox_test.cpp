/*
 * Fits the 960 x 540 logical screen into windows of several shapes and converts points both ways
 * between the two.
 */
#include <gtest/gtest.h>

#include "engine/render/letterbox.hpp"

namespace engine {
namespace {

TEST(Letterbox, FitsTheLogicalScreenAndMapsPointsBack) {
  struct Case {
    Vec2 window;
    float scale;
    Vec2 offset;
  };
  // The scale is the smaller of the two side ratios and the spare room is halved. For 1920 x 1200
  // that is min(2, 2.22) = 2, leaving 1200 - 1080 = 120, so 60 above the picture.
  const Case cases[] = {
      {{960, 540}, 1, {0, 0}},
      {{1920, 1080}, 2, {0, 0}},
      {{1920, 1200}, 2, {0, 60}},    // taller: bars top and bottom
      {{1000, 540}, 1, {20, 0}},     // wider: bars left and right
      {{480, 540}, 0.5f, {0, 135}},
      {{1280, 720}, 1280 / 960.0f, {0, 0}},
  };
  for (const auto& c : cases) {
    Letterbox box = Letterbox::fit(c.window);
    EXPECT_FLOAT_EQ(box.scale, c.scale);
    EXPECT_EQ(box.offset, c.offset);
    for (Vec2 p : {Vec2{0, 0}, Vec2{480, 270}, Vec2{959, 539}}) {
      Vec2 back = box.toLogical(box.toOutput(p));
      EXPECT_NEAR(back.x, p.x, 1e-3);
      EXPECT_NEAR(back.y, p.y, 1e-3);
    }
    // The centre of the window is the centre of the picture.
    Vec2 centre = box.toLogical(c.window / 2);
    EXPECT_NEAR(centre.x, 480, 0.6);
    EXPECT_NEAR(centre.y, 270, 0.6);
  }
}

TEST(Letterbox, PointsOnTheBarsLieOutsideThePicture) {
  Letterbox box = Letterbox::fit({1920, 1200});
  // The picture starts at y 60, so 30 maps to (30 - 60) / 2 = -15, above it; 1170 below maps to
  // 555, past 540.
  EXPECT_FALSE(box.inside(box.toLogical({960, 30})));
  EXPECT_TRUE(box.inside(box.toLogical({960, 600})));
  EXPECT_FALSE(box.inside(box.toLogical({960, 1170})));
}

}  // namespace
}  // namespace engine
