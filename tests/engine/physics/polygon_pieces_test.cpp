// Outlines split into convex pieces that cover exactly the outline.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/polygon_pieces.hpp"

namespace engine {
namespace {

// The shoelace sum, with its sign kept: positive for counter-clockwise points, negative for
// clockwise. The unit square gives cross products 0, 1, 1, 0, and half of their sum is 1.
float area(const std::vector<Vec2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) a += cross(p[i], p[(i + 1) % p.size()]);
  return a * 0.5f;
}

// Looks at the turn at each corner, wrapping round at the end. A right turn fails; the small
// tolerance lets straight corners and rounding pass.
bool convexCounterClockwise(const std::vector<Vec2>& p) {
  for (size_t i = 0; i < p.size(); ++i)
    if (cross(p[(i + 1) % p.size()] - p[i], p[(i + 2) % p.size()] - p[(i + 1) % p.size()]) < -1e-5f) return false;
  return true;
}

std::vector<Vec2> star(int points) {
  std::vector<Vec2> out;
  for (int i = 0; i < points * 2; ++i) {
    // Odd corners are pulled in to 0.4, so every second corner is a notch. Six points give 12
    // corners.
    float r = i % 2 ? 0.4f : 1.0f, a = kPi * i / points;
    out.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return out;
}

TEST(ConvexPieces, CoverTheOutlineWithConvexPiecesOfAtMostEightPoints) {
  struct Case {
    const char* name;
    std::vector<Vec2> outline;
    // The star's 10 is what plain triangles would need, 12 corners less 2; the L must do with two
    // pieces.
    size_t maxPieces;
    float area;
  };
  const Case cases[] = {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1},
      {"square clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1, 1},
      {"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2, 3},
      {"six-pointed star", star(6), 10, 0},
      {"repeated and straight points", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 1, 1},
  };
  for (const Case& c : cases) {
    bool complete = false;
    auto pieces = convexPieces(c.outline, 8, &complete);
    EXPECT_TRUE(complete) << c.name;
    EXPECT_LE(pieces.size(), c.maxPieces) << c.name;
    float total = 0;
    for (auto& p : pieces) {
      EXPECT_LE(p.size(), 8u) << c.name;
      EXPECT_TRUE(convexCounterClockwise(p)) << c.name;
      total += area(p);
    }
    // An area of 0 in the table means it is measured from the outline; fabs makes that independent
    // of the outline's direction.
    const float expected = c.area > 0 ? c.area : std::fabs(area(c.outline));
    // Lost or doubly covered ground would shift the sum away from the outline's area.
    EXPECT_NEAR(total, expected, 1e-4f) << c.name;
  }
}

TEST(ConvexPieces, DegenerateAndCrossingOutlines) {
  EXPECT_TRUE(convexPieces(std::vector<Vec2>{{0, 0}, {1, 0}, {2, 0}}, 8).empty());
  EXPECT_TRUE(convexPieces(std::vector<Vec2>{{0, 0}, {1, 1}}, 8).empty());
  // Starts as true so that the check below passes only if the call itself writes false.
  bool complete = true;
  convexPieces(std::vector<Vec2>{{0, 0}, {2, 2}, {2, 0}, {0, 2}, {-1, 1}}, 8, &complete);  // crosses itself
  EXPECT_FALSE(complete);
}

}  // namespace
}  // namespace engine
