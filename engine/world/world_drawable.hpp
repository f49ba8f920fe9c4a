#pragma once
// Something the world renderer draws and sorts: it registers itself with WorldRenderer while it
// is enabled.
#include <string>

#include "engine/core/transform.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class WorldDrawable {
 public:
  virtual ~WorldDrawable() = default;
  virtual const std::string& drawSortingLayer() const = 0;
  virtual int drawSortingOrder() const = 0;
  // World height that decides the order in layers sorted by height.
  virtual float drawSortHeight() const = 0;
  virtual void drawWorld(Renderer& renderer, const Affine& worldToScreen) = 0;
};

}  // namespace engine
