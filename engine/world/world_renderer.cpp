/*
 * Paints the world as a frame layer: draw takes the entries of the world's draw list, sorts them
 * into sorted_ and draws them back to front through the main camera. The front part of that order
 * may be covered by pictures_, and the rest is drawn live on top. The constructor registers draw
 * as a callback and the destructor removes it.
 */
#include "engine/world/world_renderer.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/frame_drawing.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/sorting_layers.hpp"
#include "engine/core/application.hpp"
#include "engine/core/time.hpp"
#include "engine/render/world_drawable.hpp"

namespace engine {

struct WorldRenderer::Item {
  int layer;
  int order;
  float y;  // 0 unless the layer sorts by height
  uint64_t serial;
  WorldDrawable* drawable;

  bool operator<(const Item& o) const {
    if (layer != o.layer) return layer < o.layer;
    if (order != o.order) return order < o.order;
    if (y != o.y) return y > o.y;  // higher up the screen is further back
    // Things equal in all else keep the order of their serials, so they do not swap places between
    // frames.
    return serial < o.serial;
  }
};

namespace {

WorldRenderer::Item itemOf(std::string_view layerName, int order, float y, uint64_t serial) {
  const int layer = sorting::layerIndex(layerName);
  // A zero y in layers not sorted by height makes the comparison fall through to the serial. The
  // drawable is filled in by draw.
  return {layer, order, sorting::layer(layer).sortByY ? y : 0, serial, nullptr};
}

}  // namespace

WorldRenderer::WorldRenderer() {
  // The callback holds this, so the layer has to be removed before the object is gone.
  layerHandle_ = drawing::addLayer(drawing::kWorldLayer, [this](Renderer& r) { draw(r); });
}

WorldRenderer::~WorldRenderer() { drawing::removeLayer(layerHandle_); }

void WorldRenderer::draw(Renderer& renderer) {
  lastDrawCount_ = 0;
  Camera* camera = Camera::main();
  if (!camera) return;

  const auto& entries = Application::current().service<WorldDrawList>().entries();
  std::vector<Item> items;
  items.reserve(entries.size());
  for (const auto& e : entries) {
    Item item = itemOf(e.drawable->drawSortingLayer(), e.drawable->drawSortingOrder(), e.drawable->drawSortHeight(), e.serial);
    item.drawable = e.drawable;
    items.push_back(item);
  }
  std::stable_sort(items.begin(), items.end());
  sorted_.clear();
  for (const Item& item : items) sorted_.push_back(item.drawable);
  const Affine toScreen = camera->worldToRenderer();
  // The still back of the world comes from the map's pictures where the renderer keeps them.
  size_t kept = 0;
  // kept counts from the back of the world: the first kept entries of sorted_ come from the
  // pictures, and the loop below starts right after them.
  if (renderer.keepsPictures()) kept = pictures_.stillRun(sorted_, Time::frameCount());
  if (kept > 0) {
    // The background colour goes along because the screen-filling rectangle is drawn only in the
    // other branch.
    pictures_.draw(renderer, std::span(sorted_).first(kept), toScreen, camera->backgroundColor);
  } else {
    const Vec2 screen = renderer.logicalSize();
    renderer.drawRect(QuadFrame::fromRect({0, 0, screen.x, screen.y}), camera->backgroundColor);
  }
  for (size_t i = kept; i < sorted_.size(); ++i) sorted_[i]->drawWorld(renderer, toScreen);
  lastDrawCount_ = static_cast<int>(items.size());
  lastKeptCount_ = static_cast<int>(kept);
}

}  // namespace engine
