/*
 * Draws an image, or a part of it, as a quad at the object's transform. worldSize feeds localRect,
 * which places the rectangle around the pivot; drawWorld and drawWorldBounds both start from it,
 * so the drawing and its reported bounds agree. drawDigest condenses the state behind the picture
 * into one number for change checks.
 */
#include "engine/world/sprite_renderer.hpp"

#include <cmath>

#include "engine/core/application.hpp"
#include "engine/core/component_registry.hpp"
#include "engine/render/digest.hpp"
#include "engine/world/world_bounds.hpp"
#include "engine/world/world_renderer.hpp"

namespace engine {

// Path and texture id are set together, because drawing looks only at the id.
void SpriteRenderer::setSprite(std::string_view path) {
  sprite_ = path;
  texture_ = textures::find(path);
}

Vec2 SpriteRenderer::worldSize() const {
  // One non-zero side is enough for size to be taken as it is: {2, 0} has no height, so drawWorld
  // draws nothing.
  if (size.x != 0 || size.y != 0) return size;
  if (texture_ == kNoTexture) return {};
  const TextureInfo& info = textures::info(texture_);
  // The override wins, then the image's own density, then 100: 200 by 50 pixels at 100 make 2 by
  // 0.5 units.
  const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : (info.pixelsPerUnit > 0 ? info.pixelsPerUnit : 100);
  // A missing image still takes a square of its placeholder.
  Vec2 pixels = sourceRect ? Vec2{sourceRect->w, sourceRect->h}
                           : Vec2{static_cast<float>(info.width), static_cast<float>(info.height)};
  if (info.missing && !sourceRect) pixels = {100, 100};
  return pixels / ppu;
}

Rect SpriteRenderer::localRect() const {
  const Vec2 s = worldSize();
  Vec2 p = pivot.value_or(texture_ != kNoTexture ? textures::info(texture_).pivot : Vec2{0.5f, 0.5f});
  // A 2 by 1 sprite with pivot {0.5, 0} spans x from -1 to 1 and y from 0 to 1.
  return {-p.x * s.x, -p.y * s.y, s.x, s.y};
}

void SpriteRenderer::drawWorld(Renderer& renderer, const Affine& worldToScreen) {
  if (texture_ == kNoTexture) return;
  const Rect r = localRect();
  if (r.w == 0 || r.h == 0) return;
  const Affine m = worldToScreen * transform().localToWorld();
  // The frame walks the image from its top-left corner; a flip starts it from the other edge.
  const Vec2 left = flipX ? Vec2{r.x + r.w, 0} : Vec2{r.x, 0};
  const Vec2 top = flipY ? Vec2{0, r.y} : Vec2{0, r.y + r.h};
  QuadFrame frame;
  frame.origin = m.apply({left.x, top.y});
  // Each axis vector is one object-space unit long, matching the frame's size. A flipped axis runs
  // back from the opposite edge, so the mirrored image covers the same rectangle.
  frame.right = m.applyVector({flipX ? -1.0f : 1.0f, 0});
  frame.down = m.applyVector({0, flipY ? 1.0f : -1.0f});
  frame.size = {r.w, r.h};
  const Rect uv = sourceRect ? uvOfPixels(texture_, *sourceRect) : kFullUv;
  renderer.drawImage(texture_, frame, color, uv);
}

uint64_t SpriteRenderer::drawDigest() const {
  Digest d;
  // A new field that alters the look must be added here too, or a kept picture would go on showing
  // the old state.
  d.add(texture_).add(texture_ != kNoTexture ? textures::info(texture_).version : 0u).add(color).add(flipX).add(flipY).add(pixelsPerUnit).add(size).add(transform().localToWorld());
  // The has_value flags tell an unset pivot from one set to {0, 0}.
  d.add(pivot.has_value()).add(pivot.value_or(Vec2{})).add(sourceRect.has_value()).add(sourceRect.value_or(Rect{}));
  return d.value();
}

Rect SpriteRenderer::drawWorldBounds() const { return worldBoundsOf(transform().localToWorld(), localRect()); }

void SpriteRenderer::onEnable() {
  WorldDrawList::join(*this);
}

void SpriteRenderer::onDisable() {
  WorldDrawList::leave(*this);
}

void SpriteRenderer::reflect(Fields<SpriteRenderer>& f) {
  // Goes through setSprite so that the texture is looked up again with the new path.
  f.setter<std::string>("sprite", [](SpriteRenderer& s, const std::string& path) { s.setSprite(path); })
      .add("color", &SpriteRenderer::color)
      .add("flipX", &SpriteRenderer::flipX)
      .add("flipY", &SpriteRenderer::flipY)
      .add("sortingLayer", &SpriteRenderer::sortingLayer)
      .add("sortingOrder", &SpriteRenderer::sortingOrder)
      .setter<Vec2>("pivot", [](SpriteRenderer& s, const Vec2& p) { s.pivot = p; })
      .add("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit)
      .add("size", &SpriteRenderer::size)
      .setter<Rect>("sourceRect", [](SpriteRenderer& s, const Rect& r) { s.sourceRect = r; })
      .add("still", &SpriteRenderer::still);
}

ENGINE_COMPONENT(SpriteRenderer)

}  // namespace engine
