#pragma once
// A colour laid over the whole world picture, between the world and the UI (the grey of fog,
// the orange of dusk). Its alpha is its strength; 0 draws nothing.
#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class ScreenTint : public Component {
 public:
  Color color = Color::clear();
  // Above the frame's overlay layer: higher numbers draw later (the darkness is at 10).
  int order = 0;

  void draw(Renderer& renderer);

  static void reflect(Fields<ScreenTint>& f);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  int layerHandle_ = 0;
};

}  // namespace engine
