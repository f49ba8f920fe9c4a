// The pictures of whole scenes drawn by the software renderer, against references drawn by the
// renderer before its caches and batches: the busy field map at night in the rain with the HUD,
// the title screen, the HUD at home by day and a dialogue over it. Each scene's last frames are
// drawn one after the other into the same renderer, so the caches are built on the first and
// used on the last, the one compared.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "bench/support/field_scene.hpp"
#include "bench/support/title_scene.hpp"
#include "engine/render/frame_drawing.hpp"
#include "engine/render/sdl_renderer.hpp"
#include "tests/engine/render/pictures/picture_compare.hpp"

namespace {

using bench_support::FieldSceneParts;

constexpr int kDrawnFrames = 3;

std::filesystem::path reference(const char* name) {
  return std::filesystem::path("tests/engine/render/pictures") / (std::string(name) + ".png");
}

template <class Scene>
void expectPicture(Scene& scene, const char* name) {
  auto renderer = engine::SdlRenderer::createOffscreen();
  ASSERT_TRUE(renderer);
  for (int i = 0; i < kDrawnFrames; ++i) {
    scene.frame();
    engine::drawing::drawFrame(*renderer);
  }
  const auto d = render_pictures::compareWithReference(*renderer, reference(name));
  EXPECT_TRUE(d.matched) << d.message;
}


TEST(ScenePictures, BusyFieldAtNightInTheRainWithTheHud) {
  FieldSceneParts parts;
  parts.hud = true;
  bench_support::FieldScene scene(parts);
  ASSERT_TRUE(scene);
  expectPicture(scene, "busy_field");
}

TEST(ScenePictures, TitleScreen) {
  bench_support::TitleScene scene;
  ASSERT_TRUE(scene);
  expectPicture(scene, "title");
}

TEST(ScenePictures, HudAtHomeByDay) {
  bench_support::FieldScene scene(bench_support::homeByDay());
  ASSERT_TRUE(scene);
  expectPicture(scene, "home_hud");
}

TEST(ScenePictures, DialogueOverTheHome) {
  bench_support::FieldScene scene(bench_support::homeByDay(202));
  ASSERT_TRUE(scene);
  expectPicture(scene, "dialogue");
}

}  // namespace
