#pragma once
// Something the world renderer draws and sorts (sprites, tile layers, skeletons). It joins the
// world's draw list while it is enabled; the list lives here, below both the world and the
// skeletons, so that neither has to know the other.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/service.hpp"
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
  // Draws through worldToScreen (world units to logical pixels, y down); only what can land in
  // renderer.drawArea() need be drawn.
  virtual void drawWorld(Renderer& renderer, const Affine& worldToScreen) = 0;

  // Whether the picture changes only with drawDigest (tile layers, the sprites a map places): such
  // things at the back of the world may be kept in pictures of the map and copied frame after frame.
  virtual bool drawStill() const { return false; }
  // Everything the picture depends on, folded into one number: another number, another picture.
  virtual uint64_t drawDigest() const { return 0; }
  // The world rectangle the picture covers.
  virtual Rect drawWorldBounds() const { return {}; }
};

class WorldDrawList final : public Service {
 public:
  struct Entry {
    WorldDrawable* drawable;
    uint64_t serial;  // order of arrival, the last tie-break
  };

  void add(WorldDrawable& drawable);
  void remove(WorldDrawable& drawable);
  const std::vector<Entry>& entries() const { return entries_; }

  // Joins or leaves the running application's list (nothing without an application).
  static void join(WorldDrawable& drawable);
  static void leave(WorldDrawable& drawable);

 private:
  std::vector<Entry> entries_;
  uint64_t nextSerial_ = 0;
};

}  // namespace engine
