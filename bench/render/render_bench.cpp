// What drawing costs: scenes of play drawn by SDL's software renderer offscreen at 960 x 540 (the
// picture a machine without a graphics driver gets), each beside the same frames drawn into the
// null renderer in the same run. A frame is the whole step of the game (its logic, drawn into the
// quiet null renderer) and, for the software figure, the same frame drawn again into the
// software renderer, the way a screenshot is drawn. Where there is a display, the same frames are
// drawn a third way, into a window's renderer (under Xvfb, Mesa's software OpenGL: the path of an
// accelerated renderer, drawn by the CPU, its threads counted in the process's time).
//
// - BusyFieldLayers: the busy field map (bench/support/field_scene.hpp) built up a layer at a
//   time, so each step's difference is that layer's share of the frame: the map alone (its tile
//   layers, its objects and the player, by day), then the characters (50 monsters, 10 walkers),
//   the night's darkness with seven light holes, the rain with its splashes, the HUD of play.
//   Goal: the busy map at night in the rain under 16.7 ms a frame, aiming at 8 ms.
// - HomeHudByDay, Title, Dialogue: the HUD at home by day, the title screen, a dialogue of the
//   story over the home. Goal: under 4 ms each.
// - MapChange: a journey between two field maps (bench/support/journey.hpp), its two frames
//   drawn, so the new map's picture caches are built within it. Goal: under 50 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "bench/support/field_scene.hpp"
#include "bench/support/journey.hpp"
#include "bench/support/quiet_renderer.hpp"
#include "bench/support/title_scene.hpp"
#include "engine/render/frame_drawing.hpp"
#include "engine/render/sdl_renderer.hpp"

namespace {

using bench_support::FieldSceneParts;

// Window: a window's renderer as the game makes it, where there is a display (under Xvfb, drawn in
// memory and shown through Mesa's software OpenGL); AcceleratedWindow: the same window drawn by
// its renderer itself (the path of a graphics card, here Mesa drawing on the CPU). Both skipped
// without a display.
enum class Drawn { Null, Software, Window, AcceleratedWindow };

// The renderer the benchmark draws the frames into, besides the scene's own quiet one.
std::unique_ptr<engine::Renderer> rendererFor(Drawn drawn) {
  if (drawn == Drawn::Software) return engine::SdlRenderer::createOffscreen();
  if (drawn == Drawn::Window || drawn == Drawn::AcceleratedWindow) {
    if (!std::getenv("DISPLAY")) return nullptr;
    return engine::SdlRenderer::createWindow(
        {.title = "render_bench", .resizable = false, .vsync = false,
         .drawing = drawn == Drawn::Window ? engine::WindowDrawing::Automatic : engine::WindowDrawing::ByTheRenderer});
  }
  return bench_support::quietNullRenderer();
}

// The two halves of a frame, apart so that an instruction counter (count_instructions.sh) can
// tell them by name.
[[gnu::noinline]] void stepFrame(engine::Application& app) { app.step(1.0f / 60); }
[[gnu::noinline]] void drawFrameAgain(engine::Renderer& renderer) { engine::drawing::drawFrame(renderer); }

template <class Scene>
void frames(benchmark::State& state, Scene& scene, engine::Renderer& renderer, Drawn drawn) {
  // The frames measured find what the renderer keeps already made, as play does after its first.
  engine::drawing::drawFrame(renderer);
  for (auto _ : state) {
    stepFrame(scene.app);
    if (drawn != Drawn::Null) drawFrameAgain(renderer);
  }
}

void drawCounters(benchmark::State& state, const engine::Renderer& renderer) {
  state.counters["drawCalls"] = renderer.stats().drawCalls;
  state.counters["triangles"] = renderer.stats().triangles;
  state.counters["keptCopies"] = renderer.stats().keptCopies;
  state.counters["keptPaints"] = renderer.stats().keptPaints;
}

template <class Scene>
void runScene(benchmark::State& state, Scene& scene, Drawn drawn) {
  auto renderer = rendererFor(drawn);
  if (!renderer) {
    state.SkipWithError(drawn >= Drawn::Window ? "no display for a window" : "no renderer");
    return;
  }
  if (!scene) {
    state.SkipWithError("the scene could not be set up");
    return;
  }
  frames(state, scene, *renderer, drawn);
  drawCounters(state, *renderer);
}

void runField(benchmark::State& state, const FieldSceneParts& parts, Drawn drawn) {
  bench_support::FieldScene scene(parts);
  runScene(state, scene, drawn);
}

void runTitle(benchmark::State& state, Drawn drawn) {
  bench_support::TitleScene scene;
  runScene(state, scene, drawn);
}

void runMapChange(benchmark::State& state, Drawn drawn) {
  bench_support::Journeys journeys;
  auto renderer = rendererFor(drawn);
  if (!renderer) {
    state.SkipWithError(drawn >= Drawn::Window ? "no display for a window" : "no renderer");
    return;
  }
  for (auto _ : state) {
    if (!journeys.travel([&] { drawFrameAgain(*renderer); })) {
      state.SkipWithError("the journey did not end");
      return;
    }
  }
  drawCounters(state, *renderer);
}

FieldSceneParts layers(int upTo) {
  FieldSceneParts p;
  p.people = upTo >= 2;
  p.night = upTo >= 3;
  p.rain = upTo >= 4;
  p.hud = upTo >= 5;
  return p;
}


constexpr int kDialogue = 202;

void registerBoth(const std::string& name, const std::function<void(benchmark::State&, Drawn)>& run) {
  constexpr const char* kKinds[] = {"/NullRenderer", "/SoftwareRenderer", "/WindowRenderer", "/AcceleratedWindowRenderer"};
  for (Drawn drawn : {Drawn::Null, Drawn::Software, Drawn::Window, Drawn::AcceleratedWindow}) {
    const char* kind = kKinds[static_cast<int>(drawn)];
    const std::string full = name + kind;
    benchmark::RegisterBenchmark(full.c_str(), [run, drawn](benchmark::State& s) { run(s, drawn); })
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime();
  }
}

const bool registered = [] {
  const char* names[] = {"1_Map", "2_Characters", "3_Darkness", "4_Rain", "5_Hud"};
  for (int i = 0; i < 5; ++i) {
    const FieldSceneParts parts = layers(i + 1);
    registerBoth(std::string("BusyFieldLayers/") + names[i], [parts](benchmark::State& s, Drawn d) { runField(s, parts, d); });
  }
  registerBoth("HomeHudByDay", [](benchmark::State& s, Drawn d) { runField(s, bench_support::homeByDay(), d); });
  registerBoth("Title", runTitle);
  registerBoth("Dialogue", [](benchmark::State& s, Drawn d) { runField(s, bench_support::homeByDay(kDialogue), d); });
  registerBoth("MapChange", runMapChange);
  return true;
}();

}  // namespace
