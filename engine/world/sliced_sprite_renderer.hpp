#pragma once
// A sprite drawn nine-sliced at the world size it is given (`size`, world units): the corners
// keep their size in world units (their pixels over the image's pixels per unit) while the edges
// and the centre stretch, so a bubble or a bar grows without blurring its rim. Without a border
// in the image's sidecar it draws stretched, like a plain sprite of that size.
#include "engine/world/sprite_renderer.hpp"

namespace engine {

class SlicedSpriteRenderer : public SpriteRenderer {
 public:
  void drawWorld(Renderer& renderer, const Affine& worldToScreen) override;

  static void reflect(Fields<SlicedSpriteRenderer>& f) { f.inherit<SpriteRenderer>(); }
};

}  // namespace engine
