#pragma once
// Draws the world through the main camera as the frame's world layer: the camera's background,
// then everything on the world's draw list (sprites, tile layers, skeletons), back to front by
// sorting layer, order in layer and, in layers that sort by height, world y (see
// sorting_layers.hpp). Where the renderer keeps pictures, the background and the still things at
// the back come from pictures of the map (map_pictures.hpp). Made on first use by cameras.
#include <cstdint>
#include <vector>

#include "engine/core/service.hpp"
#include "engine/render/renderer.hpp"
#include "engine/world/map_pictures.hpp"

namespace engine {

class WorldRenderer final : public Service {
 public:
  WorldRenderer();
  ~WorldRenderer() override;
  WorldRenderer(const WorldRenderer&) = delete;
  WorldRenderer& operator=(const WorldRenderer&) = delete;

  void draw(Renderer& renderer);
  // How many things the last frame drew (tests, statistics), and how many of them came from the
  // map's pictures.
  int lastDrawCount() const { return lastDrawCount_; }
  int lastKeptCount() const { return lastKeptCount_; }

  struct Item;

 private:
  int layerHandle_ = 0;
  int lastDrawCount_ = 0;
  int lastKeptCount_ = 0;
  std::vector<WorldDrawable*> sorted_;
  MapPictures pictures_;
};

}  // namespace engine
