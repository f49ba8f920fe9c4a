#include "engine/world/world_renderer.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/frame_drawing.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/sorting_layers.hpp"
#include "engine/world/world_drawable.hpp"

namespace engine {

struct WorldRenderer::Item {
  int layer;
  int order;
  float y;  // 0 unless the layer sorts by height
  uint64_t serial;
  WorldDrawable* drawable;
  SkeletonAnimation* skeleton;

  bool operator<(const Item& o) const {
    if (layer != o.layer) return layer < o.layer;
    if (order != o.order) return order < o.order;
    if (y != o.y) return y > o.y;  // higher up the screen is further back
    return serial < o.serial;
  }
};

namespace {

WorldRenderer::Item itemOf(std::string_view layerName, int order, float y, uint64_t serial) {
  const int layer = sorting::layerIndex(layerName);
  return {layer, order, sorting::layer(layer).sortByY ? y : 0, serial, nullptr, nullptr};
}

}  // namespace

WorldRenderer::WorldRenderer() {
  layerHandle_ = drawing::addLayer(drawing::kWorldLayer, [this](Renderer& r) { draw(r); });
}

WorldRenderer::~WorldRenderer() { drawing::removeLayer(layerHandle_); }

void WorldRenderer::add(WorldDrawable& drawable) {
  if (std::find(drawables_.begin(), drawables_.end(), &drawable) != drawables_.end()) return;
  drawables_.push_back(&drawable);
  serials_.push_back(nextSerial_++);
}

void WorldRenderer::remove(WorldDrawable& drawable) {
  auto it = std::find(drawables_.begin(), drawables_.end(), &drawable);
  if (it == drawables_.end()) return;
  serials_.erase(serials_.begin() + (it - drawables_.begin()));
  drawables_.erase(it);
}

void WorldRenderer::draw(Renderer& renderer) {
  lastDrawCount_ = 0;
  Camera* camera = Camera::main();
  if (!camera) return;
  const Vec2 screen = renderer.logicalSize();
  renderer.drawRect(QuadFrame::fromRect({0, 0, screen.x, screen.y}), camera->backgroundColor);

  std::vector<Item> items;
  items.reserve(drawables_.size());
  for (size_t i = 0; i < drawables_.size(); ++i) {
    WorldDrawable* d = drawables_[i];
    Item item = itemOf(d->drawSortingLayer(), d->drawSortingOrder(), d->drawSortHeight(), serials_[i]);
    item.drawable = d;
    items.push_back(item);
  }
  // Skeletons do not announce themselves; they come after the others of equal rank.
  if (Scene* scene = Scene::currentOrNull()) {
    uint64_t serial = nextSerial_;
    for (SkeletonAnimation* k : scene->findObjectsOfType<SkeletonAnimation>()) {
      if (!k->enabled() || !k->valid()) continue;
      Item item = itemOf(k->sortingLayer, k->orderInLayer, k->transform().position().y, serial++);
      item.skeleton = k;
      items.push_back(item);
    }
  }
  std::stable_sort(items.begin(), items.end());
  const Affine toScreen = camera->worldToRenderer();
  for (const Item& item : items) {
    if (item.drawable) item.drawable->drawWorld(renderer, toScreen);
    else item.skeleton->draw(renderer, toScreen);
  }
  lastDrawCount_ = static_cast<int>(items.size());
}

}  // namespace engine
