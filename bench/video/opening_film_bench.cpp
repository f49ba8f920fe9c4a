// The opening film at 960x540, one picture at a time: what decoding costs, what the film
// component costs in a frame (decoding, converting the picture, handing it to the renderer and
// drawing it), and, for comparison, what the offscreen software renderer takes to fill the
// screen with a picture (the same for any picture, so not the film's own cost; the window's
// renderer does it on the graphics card after one upload).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/prefab.hpp"
#include "engine/render/null_renderer.hpp"
#include "engine/render/sdl_renderer.hpp"
#include "engine/video/video_decoder.hpp"
#include "engine/video/video_player.hpp"

namespace {

engine::VideoPlayer* openingFilm() {
  auto prefab = engine::prefabs::parse("film", R"({"name": "film", "components": [
      {"type": "VideoPlayer", "clip": "Video/open_story", "isLooping": true}]})");
  return prefab ? engine::instantiate(*prefab)->getComponent<engine::VideoPlayer>() : nullptr;
}

void BM_DecodeOpeningFilmPicture(benchmark::State& state) {
  engine::VideoDecoder decoder;
  if (!decoder.open("assets/Resources/Video/open_story.webm")) return state.SkipWithError(decoder.error().c_str());
  std::vector<uint8_t> pixels(size_t(decoder.width()) * size_t(decoder.height()) * 4);
  for (auto _ : state) {
    if (!decoder.advance()) decoder.rewind();
    decoder.copyPixels(pixels.data(), decoder.width() * 4);
    benchmark::DoNotOptimize(pixels.data());
  }
  state.counters["width"] = decoder.width();
  state.counters["height"] = decoder.height();
}
BENCHMARK(BM_DecodeOpeningFilmPicture)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Every iteration is a frame one picture long, so each one decodes and shows a new picture.
void BM_PlayAndDrawOpeningFilmFrame(benchmark::State& state) {
  engine::Application app;
  engine::VideoPlayer* film = openingFilm();
  if (!film || film->failed()) return state.SkipWithError("no film");
  engine::NullRenderer renderer;
  for (auto _ : state) {
    app.step(1.0f / 24);
    renderer.beginFrame();
    film->draw(renderer, engine::QuadFrame::fromRect({0, 0, 960, 540}), 1);
    renderer.endFrame();
  }
}
BENCHMARK(BM_PlayAndDrawOpeningFilmFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_FillScreenWithPictureInSoftware(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  engine::Application app;
  auto renderer = engine::SdlRenderer::createOffscreen();
  engine::VideoPlayer* film = openingFilm();
  if (!renderer || !film) return state.SkipWithError("no offscreen renderer or film");
  app.step(0.01f);
  for (auto _ : state) {
    renderer->beginFrame();
    film->draw(*renderer, engine::QuadFrame::fromRect({0, 0, 960, 540}), 1);
    renderer->endFrame();
  }
}
BENCHMARK(BM_FillScreenWithPictureInSoftware)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
