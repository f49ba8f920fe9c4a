// A full screen of 200 text lines drawn every frame, through the whole UI path (layout pass,
// canvas walk, cached text layouts, renderer), with the null and the offscreen SDL renderer.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/null_renderer.hpp"
#include "engine/render/sdl_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_drawing.hpp"
#include "engine/ui/ui_layout.hpp"

namespace {

using namespace engine;

constexpr int kLines = 200;
constexpr int kColumns = 4;

struct TextScreen {
  Application app;
  std::vector<ui::Text*> texts;

  TextScreen() {
    GameObject* root = createGameObject("Canvas");
    root->addComponent<ui::RectTransform>();
    root->addComponent<ui::Canvas>();
    const int rows = kLines / kColumns;
    // 200 lines in 4 columns give 50 rows, so each cell is 240 wide and 10.8 high.
    const float w = 960.0f / kColumns, h = 540.0f / rows;
    for (int i = 0; i < kLines; ++i) {
      GameObject* go = createGameObject("Line", root);
      auto* rt = go->addComponent<ui::RectTransform>();
      rt->setAnchors({0, 1}, {0, 1});
      rt->setSizeDelta({w, h});
      rt->setAnchoredPosition({(i % kColumns) * w + w / 2, -((i / kColumns) * h + h / 2)});
      auto* text = go->addComponent<ui::Text>();
      text->setFontSize(10);
      text->setText("Line " + std::to_string(i) + ": wood <color=#DC143C>x3</color> 木材");
      texts.push_back(text);
    }
    // One step of the whole application before any measuring, so start-up work stays out of the
    // timed loop.
    app.step(1.0f / 60);
  }

  // Layout comes before drawing, so a text changed since the last frame is drawn with its rect up
  // to date. Only these calls are timed; the application itself is not stepped here.
  void frame(Renderer& r) {
    r.beginFrame();
    ui::updateLayout();
    ui::drawCanvases(r);
    r.endFrame();
  }
};

void BM_TextScreenNullRenderer(benchmark::State& state) {
  TextScreen screen;
  NullRenderer r;
  for (auto _ : state) screen.frame(r);
  state.counters["glyphs"] = r.stats().glyphs;
  state.counters["drawCalls"] = r.stats().drawCalls;
}
BENCHMARK(BM_TextScreenNullRenderer)->Unit(benchmark::kMicrosecond);

void BM_TextScreenNullRendererTextChanging(benchmark::State& state) {
  TextScreen screen;
  NullRenderer r;
  int n = 0;
  for (auto _ : state) {
    screen.texts[static_cast<size_t>(n % kLines)]->setText("Changed " + std::to_string(n));  // one relayout a frame
    ++n;
    screen.frame(r);
  }
}
BENCHMARK(BM_TextScreenNullRendererTextChanging)->Unit(benchmark::kMicrosecond);

void BM_TextScreenOffscreenSdl(benchmark::State& state) {
  TextScreen screen;
  auto r = SdlRenderer::createOffscreen();
  // Leaves before the timed loop when there is no renderer, since frame() needs one to draw into.
  if (!r) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  for (auto _ : state) screen.frame(*r);
  state.counters["glyphs"] = r->stats().glyphs;
}
BENCHMARK(BM_TextScreenOffscreenSdl)->Unit(benchmark::kMillisecond);

}  // namespace
