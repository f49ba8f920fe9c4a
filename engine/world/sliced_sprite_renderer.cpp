#include "engine/world/sliced_sprite_renderer.hpp"

#include "engine/core/component_registry.hpp"

namespace engine {
namespace {

// The renderer slices in reference pixels: 100 to a world unit, the images' default density.
constexpr float kReferencePixelsPerUnit = 100;

}  // namespace

void SlicedSpriteRenderer::drawWorld(Renderer& renderer, const Affine& worldToScreen) {
  if (texture() == kNoTexture) return;
  const Rect r = localRect();
  if (r.w == 0 || r.h == 0) return;
  const Affine m = worldToScreen * transform().localToWorld();
  const float step = 1 / kReferencePixelsPerUnit;
  QuadFrame frame;
  frame.origin = m.apply({r.x, r.y + r.h});
  frame.right = m.applyVector({step, 0});
  frame.down = m.applyVector({0, -step});
  frame.size = Vec2{r.w, r.h} * kReferencePixelsPerUnit;
  renderer.drawSliced(texture(), frame, color);
}

ENGINE_COMPONENT(SlicedSpriteRenderer)

}  // namespace engine
