#pragma once
// A colour laid over the whole world picture (the grey of fog, the orange of dusk). Its alpha is
// its strength; 0 draws nothing.
#include "engine/core/math.hpp"
#include "engine/world/screen_overlay.hpp"

namespace engine {

class ScreenTint : public ScreenOverlay {
 public:
  Color color = Color::clear();

  void draw(Renderer& renderer) override;

  static void reflect(Fields<ScreenTint>& f);
};

}  // namespace engine
