#pragma once
// A pixel read back from a picture is the colour drawn, to within a level or so.
#include <gtest/gtest.h>

#include "engine/core/math.hpp"

namespace engine {

inline void expectColour(Color got, Color want) {
  EXPECT_NEAR(got.r, want.r, 0.02f);
  EXPECT_NEAR(got.g, want.g, 0.02f);
  EXPECT_NEAR(got.b, want.b, 0.02f);
}

}  // namespace engine
