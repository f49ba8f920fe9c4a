// What the renderer keeps between frames (the map's squares, the HUD's tiles) against the same
// frame drawn afresh: after many frames of play with the pictures kept, painted again here and
// there as things changed, the frame must look as a renderer that keeps nothing draws it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bench/support/field_scene.hpp"
#include "engine/render/frame_drawing.hpp"
#include "engine/render/sdl_renderer.hpp"
#include "tests/engine/render/pictures/picture_compare.hpp"

namespace {

using bench_support::FieldScene;
using bench_support::FieldSceneParts;

// Longer than the still things take to go into pictures, so that the last frames use them.
constexpr int kFrames = 75;

void expectKeptAsFresh(FieldScene& scene, const std::string& name) {
  auto kept = engine::SdlRenderer::createOffscreen();
  auto fresh = engine::SdlRenderer::createOffscreen({960, 540}, false);
  ASSERT_TRUE(kept && fresh);
  for (int i = 0; i < kFrames; ++i) {
    scene.frame();
    engine::drawing::drawFrame(*kept);
  }
  engine::drawing::drawFrame(*fresh);
  EXPECT_GT(kept->stats().keptCopies, 0) << "the pictures were not used";
  EXPECT_EQ(fresh->stats().keptCopies + fresh->stats().keptPaints, 0);
  const auto d = render_pictures::compareFrames(*kept, *fresh, name);
  EXPECT_TRUE(d.matched) << d.message;
}

TEST(KeptPictures, TheBusyFieldWithTheHudLooksAsDrawnAfresh) {
  FieldSceneParts parts;
  parts.hud = true;
  FieldScene scene(parts);
  ASSERT_TRUE(scene);
  expectKeptAsFresh(scene, "kept-busy-field");
}

TEST(KeptPictures, TheHudAtHomeLooksAsDrawnAfresh) {
  FieldScene scene(bench_support::homeByDay());
  ASSERT_TRUE(scene);
  expectKeptAsFresh(scene, "kept-home");
}

}  // namespace
