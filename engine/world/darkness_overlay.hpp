#pragma once
// Darkness over the whole world picture, drawn between the world and the UI, with soft round
// holes of light around points of the world (a torch, a lit window, the player). The colour's
// alpha is the strength of the darkness; 0 draws nothing. Radii and the soft edge are in screen
// pixels of the 540-pixel-high logical screen, so they keep their look whatever the camera size.
//
//   auto* dark = camera->addComponent<engine::DarknessOverlay>();
//   dark->color = {0, 0, 0, 190 / 255.0f};
//   dark->holes = {{.target = torch, .radius = 200}, {.world = {3, 1}, .radius = 100}};
//
// The picture is made on the CPU at half resolution each frame it changes and drawn stretched
// over the screen (no shaders), so it costs the same with one hole or nine.
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/world/darkness_mask.hpp"
#include "engine/world/screen_overlay.hpp"

namespace engine {

class DarknessOverlay : public ScreenOverlay {
 public:
  struct Hole {
    Vec2 world;              // used when no target is given
    Ref<GameObject> target;  // followed while it exists; once it is destroyed the hole is skipped
    float radius = 100;
  };

  DarknessOverlay() { order = 10; }

  Color color = Color::clear();
  float softEdge = 20;
  std::vector<Hole> holes;

  // The holes as the main camera sees them now, in screen pixels (y down, renderer space).
  std::vector<LightHole> screenHoles() const;

  void draw(Renderer& renderer) override;

  static void reflect(Fields<DarknessOverlay>& f);
};

}  // namespace engine
