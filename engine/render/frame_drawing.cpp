#include "engine/render/frame_drawing.hpp"

#include <malloc.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/sdl_renderer.hpp"

namespace engine::drawing {
namespace {

struct Layer {
  int handle;
  int order;
  DrawFunction draw;
};

struct State {
  std::vector<Layer> layers;
  int nextHandle = 1;
  Renderer* main = nullptr;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

int addLayer(int order, DrawFunction draw) {
  auto& s = state();
  int handle = s.nextHandle++;
  auto at = std::upper_bound(s.layers.begin(), s.layers.end(), order,
                             [](int o, const Layer& layer) { return o < layer.order; });
  s.layers.insert(at, Layer{handle, order, std::move(draw)});
  return handle;
}

void removeLayer(int handle) {
  auto& layers = state().layers;
  std::erase_if(layers, [&](const Layer& l) { return l.handle == handle; });
}

void drawFrame(Renderer& renderer, Color clear) {
  renderer.beginFrame(clear);
  // A layer may add or remove layers while drawing; walk a copy of the handles.
  const auto layers = state().layers;
  for (const auto& layer : layers) layer.draw(renderer);
  renderer.endFrame();
}

void setMainRenderer(Renderer* renderer) { state().main = renderer; }
Renderer* mainRenderer() { return state().main; }

bool captureScreenshot(const std::filesystem::path& file) {
  // A renderer of its own for each shot: shots are far apart and each of another scene, and a
  // renderer kept between them kept the scaled copies and pictures of every shot, megabytes a shot.
  auto offscreen = SdlRenderer::createOffscreen();
  if (!offscreen) return false;
  drawFrame(*offscreen);
  const bool saved = offscreen->saveScreenshot(file);
  offscreen.reset();
#if defined(__GLIBC__)
  // The shot's copies and pictures, tens of megabytes freed at once, go back to the system: left
  // to the allocator they stay resident, and a long run's memory climbs with its largest shots.
  malloc_trim(0);
#endif
  return saved;
}

}  // namespace engine::drawing
