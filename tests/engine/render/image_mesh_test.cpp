/*
 * Builds partly filled and nine-sliced image meshes and checks them by the area they cover and by
 * a few chosen vertices. Summing triangle areas lets a fill be checked without knowing how its
 * shape was cut into triangles.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/image_mesh.hpp"

namespace engine {
namespace {

float area(const MeshBuffer& m) {
  float total = 0;
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    Vec2 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
         c = m.vertices[m.indices[i + 2]].position;
    // The cross product takes its sign from the winding, so the absolute value stops triangles of
    // opposite winding from cancelling out. Overlapping triangles would count twice.
    total += std::fabs(cross(b - a, c - a)) / 2;
  }
  return total;
}

TEST(ImageMesh, FilledAreaFollowsTheAmount) {
  const QuadFrame frame = QuadFrame::fromRect({0, 0, 100, 50});
  struct Case {
    FillMethod method;
    int origin;
    float amount;
    float expectedArea;
  };
  // The frame covers 100 x 50 = 5000, so each expected area is the amount times 5000, whatever the
  // method or origin: 0.25 gives 1250.
  const Case cases[] = {
      {FillMethod::Horizontal, 0, 0.25f, 1250},  {FillMethod::Horizontal, 1, 0.5f, 2500},
      {FillMethod::Vertical, 0, 0.1f, 500},      {FillMethod::Radial360, 0, 1, 5000},
      {FillMethod::Radial360, 0, 0.5f, 2500},    {FillMethod::Radial360, 2, 0.25f, 1250},
      {FillMethod::Radial360, 0, 0, 0},          {FillMethod::Radial180, 0, 0.5f, 2500},
      {FillMethod::Radial90, 0, 1, 5000},
  };
  for (const auto& c : cases) {
    MeshBuffer m;
    buildFilledMesh(m, frame, kFullUv, Color::white(), {c.method, c.origin, c.amount, true});
    EXPECT_NEAR(area(m), c.expectedArea, 1.0f) << static_cast<int>(c.method) << " " << c.amount;
  }
}

TEST(ImageMesh, HorizontalFillFromTheLeftKeepsTheLeftEdge) {
  MeshBuffer m;
  buildFilledMesh(m, QuadFrame::fromRect({10, 20, 100, 50}), kFullUv, Color::white(),
                  {FillMethod::Horizontal, 0, 0.3f, true});
  ASSERT_EQ(m.vertices.size(), 4u);
  EXPECT_FLOAT_EQ(m.vertices[0].position.x, 10);
  // 10 + 0.3 x 100 = 40. The texture is cut at the same share, so the picture is cropped and not
  // squeezed.
  EXPECT_FLOAT_EQ(m.vertices[1].position.x, 40);
  EXPECT_FLOAT_EQ(m.vertices[1].uv.x, 0.3f);
}

TEST(ImageMesh, SlicedCornersKeepTheirSizeAndShrinkWhenTheFrameIsSmall) {
  MeshBuffer m;
  buildSlicedMesh(m, QuadFrame::fromRect({0, 0, 200, 100}), kFullUv, {32, 32}, {8, 8, 8, 8}, 1, Color::white(), true);
  // Nine cells of two triangles each, three indices a triangle.
  EXPECT_EQ(m.indices.size(), 9u * 6);
  EXPECT_FLOAT_EQ(m.vertices[1].position.x, 8);       // top-left corner cell is 8 wide
  EXPECT_FLOAT_EQ(m.vertices[1].uv.x, 8.0f / 32);
  MeshBuffer small;
  buildSlicedMesh(small, QuadFrame::fromRect({0, 0, 10, 100}), kFullUv, {32, 32}, {8, 8, 8, 8}, 1, Color::white(), false);
  // The side borders ask for 8 + 8 = 16 of a width of 10, so each comes out at 8 x 10 / 16 = 5.
  EXPECT_FLOAT_EQ(small.vertices[1].position.x, 5);  // both corners share the 10 pixels
  EXPECT_NEAR(area(small), 10 * 100 - 0, 0.5f);       // centre column has no width left
}

}  // namespace
}  // namespace engine
