#pragma once
// A full-screen picture drawn over the world and under the UI while the component is enabled.
// Overlays draw by order, lowest first (a tint at 0 under the darkness at 10).
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class ScreenOverlay : public Component {
 public:
  // Read when the overlay is enabled.
  int order = 0;

  virtual void draw(Renderer& renderer) = 0;

  static void reflect(Fields<ScreenOverlay>& f) { f.add("order", &ScreenOverlay::order); }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  int layerHandle_ = 0;
};

}  // namespace engine
