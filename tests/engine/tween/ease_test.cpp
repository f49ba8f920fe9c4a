// The ease curves at fixed points, worked out by hand from each curve's formula.
#include <gtest/gtest.h>

#include "engine/tween/ease.hpp"

using engine::Ease;

namespace {

// One sample of a curve: the value expected at the given time, both on a scale from 0 to 1 that
// some curves leave for a while.
struct EasePoint {
  Ease ease;
  float t;
  float expected;
};

// InOut curves are sampled in each half where the halves differ in formula. InOutQuad at 0.25 is 2
// * 0.25 * 0.25 = 0.125, and InBounce at 0.5 mirrors OutBounce: 1 - 0.765625 = 0.234375.
const EasePoint kPoints[] = {
    {Ease::Linear, 0.25f, 0.25f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InOutCubic, 0.75f, 0.9375f},
    {Ease::InSine, 0.5f, 0.2928932f},
    {Ease::OutSine, 0.5f, 0.7071068f},
    {Ease::InOutSine, 0.25f, 0.1464466f},
    {Ease::InBack, 0.5f, -0.0876975f},   // dips below the start
    {Ease::OutBack, 0.5f, 1.0876975f},   // overshoots the end
    {Ease::OutBack, 0.7f, 1.0801995f},
    {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::InOutBack, 0.5f, 0.5f},
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::InOutElastic, 0.25f, 0.0119694f},
    {Ease::OutBounce, 0.2f, 0.3025f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.9f, 0.9881250f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
};

}  // namespace

TEST(Ease, CurvesAtFixedPoints) {
  for (const auto& p : kPoints) {
    EXPECT_NEAR(engine::evaluateEase(p.ease, p.t), p.expected, 1e-4f)
        << "ease " << static_cast<int>(p.ease) << " at " << p.t;
  }
}

TEST(Ease, EveryCurveRunsFromZeroToOneAndClampsItsInput) {
  // Walks the enum by number, so Linear has to stay first and InOutBounce last with no gaps; a
  // curve added outside that range would go untested.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    const auto ease = static_cast<Ease>(e);
    EXPECT_NEAR(engine::evaluateEase(ease, 0), 0, 1e-5f) << e;
    EXPECT_NEAR(engine::evaluateEase(ease, 1), 1, 1e-5f) << e;
    EXPECT_NEAR(engine::evaluateEase(ease, -3), 0, 1e-5f) << e;
    EXPECT_NEAR(engine::evaluateEase(ease, 7), 1, 1e-5f) << e;
  }
}

TEST(Ease, BackOvershootIsAdjustable) {
  // With overshoot s the curve at 0.5 is 0.875 + 0.125 * s, so 0 gives 0.875 and 3 gives 1.25.
  EXPECT_NEAR(engine::evaluateEase(Ease::OutBack, 0.5f, 0), 0.875f, 1e-5f);  // no overshoot: a cubic
  EXPECT_GT(engine::evaluateEase(Ease::OutBack, 0.5f, 3), engine::evaluateEase(Ease::OutBack, 0.5f));
}
