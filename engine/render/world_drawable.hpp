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
  virtual void drawWorld(Renderer& renderer, const Affine& worldToScreen) = 0;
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
