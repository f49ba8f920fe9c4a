#pragma once
// Draws the world through the main camera as the frame's world layer: the camera's background,
// then every enabled sprite, tile layer and skeleton, back to front by sorting layer, order in layer and,
// in layers that sort by height, world y (see sorting_layers.hpp). Made on first use by cameras
// and the things it draws.
#include <cstdint>
#include <vector>

#include "engine/core/service.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class WorldDrawable;

class WorldRenderer final : public Service {
 public:
  WorldRenderer();
  ~WorldRenderer() override;
  WorldRenderer(const WorldRenderer&) = delete;
  WorldRenderer& operator=(const WorldRenderer&) = delete;

  void add(WorldDrawable& drawable);
  void remove(WorldDrawable& drawable);

  void draw(Renderer& renderer);
  // How many things the last frame drew (tests, statistics).
  int lastDrawCount() const { return lastDrawCount_; }

  struct Item;

 private:
  std::vector<WorldDrawable*> drawables_;
  std::vector<uint64_t> serials_;  // order of arrival, the last tie-break
  uint64_t nextSerial_ = 0;
  int layerHandle_ = 0;
  int lastDrawCount_ = 0;
};

}  // namespace engine
